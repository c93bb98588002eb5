#pragma once

#include <QString>

/// Logs the resource tree below `path`, depth first, one debug line per entry.
void dumpQDir(const QString &path, const QString &indent);

/// Application name, version and organization that scope the stored settings.
void setApplicationIdentity();
