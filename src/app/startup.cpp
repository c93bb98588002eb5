#include "startup.h"

#include "buildsettings.h"
#include "services/endpoints.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

void dumpQDir(const QString &path, const QString &indent)
{
    const QFileInfoList entries = QDir(path).entryInfoList();
    for (const QFileInfo &entry : entries) {
        qDebug().noquote() << indent + entry.fileName();
        if (entry.isDir())
            dumpQDir(entry.filePath(), indent + QStringLiteral("  "));
    }
}

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quarvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
    QCoreApplication::setOrganizationDomain(Endpoints::instance()->organizationDomain());
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora LLC"));
}
