// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "buildsettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int UsageError = 2;

void setUp(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Mortgage and loan calculator."));
    parser.addHelpOption();
    parser.addVersionOption();
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int CommandLine::answerTextOptions(int argc, char **argv)
{
    // A core application parses like the real one but needs no display. Qt's own options
    // (-platform, -geometry, ...) are unknown to it; they are judged after the real one took them.
    int count = argc;
    QCoreApplication app(count, argv);
    QCommandLineParser parser;
    setUp(parser);
    parser.parse(app.arguments());
    if (parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QStringLiteral("Pellimore %1\n").arg(QStringLiteral(QUARVEL_VERSION)));
        return 0;
    }
    return -1;
}

int CommandLine::refuseUnknown(const QCoreApplication &app)
{
    QCommandLineParser parser;
    setUp(parser);
    QString problem;
    if (!parser.parse(app.arguments()))
        problem = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        problem = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    if (problem.isEmpty())
        return -1;
    print(stderr, QStringLiteral("pellimore: %1\n\n%2").arg(problem, parser.helpText()));
    return UsageError;
}
