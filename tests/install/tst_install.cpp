// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The installed program and service: what `cmake --install` puts under the prefix, that both
// run from there, that the desktop files pass their validators, and the two Debian packages.
// The installation itself is the ctest fixture install_root (DESTDIR=QUARVEL_INSTALL_ROOT).

namespace {

// Builds the desktop entry, metainfo and icon file names, and window() requires the entry's Icon
// key to equal it exactly.
const QString appId = QStringLiteral("example.pellimore.Pellimore");

// An unset variable gives an empty string, so joined paths quietly turn relative; initTestCase
// fails the run first when either of the two required variables is missing.
QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

/// The installation root joined with the prefix: ROOT/usr.
QString installed(const QString &relative = QString())
{
    // The prefix carries its leading slash, so a root of /tmp/r and a prefix of /usr give
    // /tmp/r/usr.
    const QString base = env("QUARVEL_INSTALL_ROOT") + env("QUARVEL_INSTALL_PREFIX");
    // With no relative part the base comes back without a trailing slash, which is what the
    // directory check in installedFiles() uses.
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

/// Every file the program's part installs, relative to the prefix.
QStringList programFiles()
{
    // These paths are relative to the prefix; installedFiles() puts the prefix in front of them
    // and debianPackages() puts usr/ in front, so one list serves both.
    QStringList files = {
        QStringLiteral("bin/pellimore"),
        QStringLiteral("share/applications/%1.desktop").arg(appId),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId),
        QStringLiteral("share/man/man1/pellimore.1.gz"),
        QStringLiteral("share/doc/pellimore/copyright"),
        QStringLiteral("share/doc/pellimore/changelog.gz"),
    };
    // The pattern uses %1 twice, so a size of 48 names share/icons/hicolor/48x48/apps/<appId>.png;
    // seven sizes give seven PNG files.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
    return files;
}

/// Every file the service's part installs: its executable, its unit and the source data folder.
QStringList serviceFiles()
{
    QStringList files = {QStringLiteral("bin/quarvel-service"),
                         QStringLiteral("lib/systemd/system/quarvel-service.service"),
                         QStringLiteral("share/man/man8/quarvel-service.8.gz"),
                         QStringLiteral("share/doc/quarvel-service/copyright"),
                         QStringLiteral("share/doc/quarvel-service/changelog.gz")};
    // The expected data files come from the source tree, not the install, so adding a data file to
    // the sources adds it to the expected install and package lists.
    const QDir data(env("QUARVEL_SOURCE_DIR") + QStringLiteral("/service/data"));
    QDirIterator it(data.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = data.relativeFilePath(it.next());
        // The prefix test also drops companions such as hits.db-wal, but only at the folder's top
        // level: a file in a subfolder starts with the subfolder's name and stays in the list.
        if (!file.startsWith(QLatin1String("hits.db")))
            files << QStringLiteral("share/quarvel-service/") + file;
    }
    return files;
}

/// The files under `root`, relative to it, sorted.
QStringList filesUnder(const QString &root)
{
    QStringList files;
    // Hidden and System are included so that dot files and special files left in the tree also
    // show up as unexpected entries.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // Sorted so that QCOMPARE against a sorted expected list compares element by element and shows
    // the first difference.
    files.sort();
    return files;
}

// The list is taken by value, so sorting leaves the caller's list unchanged.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The outcome of one child process; exitCode stays -1 after a crash or a failed start, and
// finished is false after a timeout.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    bool finished = false;
};

Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
        int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // If the program cannot start, waitForStarted returns false and the wait for finishing is
    // skipped; the same timeout applies to each wait separately.
    result.finished = process.waitForStarted(timeoutMs) && process.waitForFinished(timeoutMs);
    if (!result.finished) {
        // The child is killed and reaped before the QProcess is destroyed, so a hung tool does not
        // outlive the test.
        process.kill();
        process.waitForFinished(5000);
    }
    // A crash counts as -1, so a check expecting 0 or 2 fails even if exitCode() reports some
    // other number.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Output is read only after the child ends, so all of it comes from QProcess's buffer.
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

/// The value of `key` in the [Desktop Entry] group of a desktop file.
QString desktopValue(const QString &file, const QString &key)
{
    // A missing or unreadable file gives an empty value, which window() reports as a failure for
    // StartupWMClass.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // The key's '=' is part of the prefix, so Icon matches "Icon=x" and returns "x", while a
    // longer key such as "IconName=" does not match; the first matching line wins and nothing is
    // trimmed.
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QString();
}

/// The options a --help text lists: the leading "-x, --name" of each indented line.
QStringList helpOptions(const QString &help)
{
    QStringList options;
    // An indented line that starts with dashes yields its comma-separated option tokens: "  -h,
    // --help  Displays help." yields -h and --help, and a token stops at whitespace, so "--port
    // <port>" yields --port.
    const QRegularExpression line(QStringLiteral("^\\s+(-[^\\s,]+(?:,\\s*-[^\\s,]+)*)"),
                                  QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = line.globalMatch(help);
    while (it.hasNext()) {
        // Anything after '=' is cut, so "--data=<dir>" counts as --data and matches the page's
        // spelling.
        for (const QString &option : it.next().captured(1).split(QLatin1Char(',')))
            options << option.trimmed().section(QLatin1Char('='), 0, 0);
    }
    options.removeDuplicates();
    return options;
}

/// The options a manual page describes: those on the tag line of each .TP paragraph of its
/// OPTIONS section.
QStringList pageOptions(const QString &troff)
{
    QStringList options;
    bool inOptions = false;
    bool tagLine = false;
    // The lookbehind makes a dash start a word, so the hyphen inside a hyphenated program name
    // does not yield an option; a letter must follow the dashes, so "--" or "-1" alone do not
    // match.
    const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[A-Za-z][\\w-]*)"));
    for (QString line : troff.split(QLatin1Char('\n'))) {
        // Each .SH heading switches the state: ".SH OPTIONS" turns collecting on and the next
        // heading, such as ".SH SEE ALSO", turns it off again.
        if (line.startsWith(QLatin1String(".SH"))) {
            inOptions = line.contains(QLatin1String("OPTIONS"));
            continue;
        }
        if (!inOptions)
            continue;
        // Under .TP the next line is the tag, so only that one line is scanned and the paragraph's
        // body text, which may name other options in passing, is ignored.
        if (line.startsWith(QLatin1String(".TP"))) {
            tagLine = true;
            continue;
        }
        if (tagLine) {
            // troff spells a hyphen as \-, so ".B \-\-help" becomes ".B --help" and yields --help.
            line.replace(QLatin1String("\\-"), QLatin1String("-"));
            QRegularExpressionMatchIterator it = option.globalMatch(line);
            while (it.hasNext())
                options << it.next().captured(1);
            tagLine = false;
        }
    }
    options.removeDuplicates();
    return options;
}

// Polls every 50 ms while processing events; it returns true once the file is non-empty, and false
// on timeout or as soon as the process is no longer running, so a crashed service does not cost
// the whole timeout.
bool waitForFile(const QString &path, QProcess &process, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs && process.state() == QProcess::Running) {
        if (QFileInfo(path).size() > 0)
            return true;
        QTest::qWait(50);
    }
    return false;
}

} // namespace

// QTest runs the private slots in declaration order, with each _data slot feeding the test slot of
// the same name.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    // A failure here skips every other test, since the install paths cannot be built without the
    // two variables.
    void initTestCase();

    void installedFiles();
    void commandLine_data();
    void commandLine();
    void validators_data();
    void validators();
    void manualPages_data();
    void manualPages();
    void serviceDefaults();
    void window();

    void debianPackages();
};

void TestInstall::initTestCase()
{
    // Checked here so that a run outside ctest stops with a message instead of failing every path
    // check.
    QVERIFY2(!env("QUARVEL_INSTALL_ROOT").isEmpty(),
             "run through ctest: QUARVEL_INSTALL_ROOT names the install root");
    QVERIFY2(!env("QUARVEL_SOURCE_DIR").isEmpty(), "QUARVEL_SOURCE_DIR must name the source tree");
}

void TestInstall::installedFiles()
{
    // The expected names are relative to the prefix; the prefix without its leading slash is put
    // in front, so /usr turns bin/pellimore into usr/bin/pellimore, the same form filesUnder()
    // gives relative to the root.
    QVERIFY2(QFileInfo(installed()).isDir(), qPrintable(installed()));
    // Exactly these files: nothing of the build tree, no hit database, nothing forgotten.
    QCOMPARE(filesUnder(env("QUARVEL_INSTALL_ROOT")),
             sorted(programFiles() + serviceFiles())
                 .replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                   env("QUARVEL_INSTALL_PREFIX").mid(1) + QLatin1Char('/')));
    // Both executables must carry the execute bit, since the tests below start them from the
    // install root.
    for (const QString &program : {QStringLiteral("bin/pellimore"), QStringLiteral("bin/quarvel-service")})
        QVERIFY2(QFileInfo(installed(program)).isExecutable(), qPrintable(program));
}

void TestInstall::commandLine_data()
{
    // The out and err columns are regular expressions searched in the whole output, where "^$"
    // demands an empty stream; display says whether the window system stays reachable.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString version = env("QUARVEL_VERSION");
    QTest::newRow("version without a display")
        << "pellimore" << QStringList{"--version"} << false << 0
        << QStringLiteral("^Pellimore %1\\n$").arg(QRegularExpression::escape(version)) << "^$";
    QTest::newRow("help without a display")
        << "pellimore" << QStringList{"--help"} << false << 0
        << "^Usage: \\S*pellimore \\[options\\]\\n.*-h, --help.*-v, --version"
        << "^$";
    // Qt takes "-platform xcb" for itself, so the short -v that follows still answers with the
    // version.
    QTest::newRow("version after a Qt option")
        << "pellimore" << QStringList{"-platform", "xcb", "-v"} << false << 0 << "^Pellimore "
        << "^$";
    // An unknown option ends with exit code 2, nothing on stdout and the message followed by the
    // usage text on stderr.
    QTest::newRow("unknown option") << "pellimore" << QStringList{"--colour=red"} << true << 2 << "^$"
                                    << "(^|\\n)pellimore: Unknown option 'colour'\\.\\n\\nUsage: .*--version";
    QTest::newRow("unexpected argument")
        << "pellimore" << QStringList{"-platform", "xcb", "mortgage.txt"} << true << 2 << "^$"
        << "(^|\\n)pellimore: Unexpected argument 'mortgage.txt'\\.\\n\\nUsage: ";
    QTest::newRow("service version")
        << "quarvel-service" << QStringList{"--version"} << false << 0
        << QStringLiteral("^quarvel-service %1\\n$").arg(QRegularExpression::escape(version)) << "^$";
}

void TestInstall::commandLine()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Rows without a display remove both display variables and force xcb, so any attempt to open
    // the window system fails instead of showing a window.
    if (!display) {
        // Were the window system touched, the xcb platform would abort the program here.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X server: run through ctest");
    }
    QTemporaryDir config;
    // A fresh configuration folder per row keeps settings from the user or earlier rows out of the
    // run.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());

    // The 30 s timeout is what turns a window that opened instead of an answer into an unfinished
    // run.
    const Run result = run(installed(QStringLiteral("bin/") + program), arguments, environment, 30000);
    QVERIFY2(result.finished, "still running: a window opened instead of an answer");
    QVERIFY2(
        result.exitCode == exitCode,
        qPrintable(QStringLiteral("exit code %1\n%2%3").arg(result.exitCode).arg(result.out, result.err)));
    // Dot-all matching lets ".*" in the help pattern span the many lines between the usage line
    // and the listed options.
    const auto matches = [](const QString &pattern, const QString &text) {
        return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
            .match(text)
            .hasMatch();
    };
    QVERIFY2(matches(out, result.out), qPrintable(result.out));
    QVERIFY2(matches(err, result.err), qPrintable(result.err));
    // Refused before the window: nothing of the program's start-up listing was written.
    QVERIFY2(!result.err.contains(QLatin1String("resources output")), qPrintable(result.err));
}

void TestInstall::validators_data()
{
    // fault is a regular expression; any match in the tool's combined output fails the row.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fault");

    // desktop-file-validate prints errors, warnings and hints; hints may stay.
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList()
                                   << QStringLiteral("share/applications/%1.desktop").arg(appId)
                                   << "error|warning";
    // AppStream: E errors, W warnings; I infos and P pedantic notes may stay (see README).
    QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"}
                              << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId)
                              << "(^|\\n)[EW]:";
    // systemd-analyze verify says nothing about a sound unit.
    QTest::newRow("service unit") << "systemd-analyze" << QStringList{"verify"}
                                  << "lib/systemd/system/quarvel-service.service"
                                  << ".";
}

void TestInstall::validators()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QString, fault);

    // For the systemd unit this path is swapped for a rewritten copy below; the other tools read
    // the installed file itself.
    QString path = installed(file);
    QTemporaryDir scratch;
    if (tool == QLatin1String("systemd-analyze")) {
        // The unit names the executable in its final place, PREFIX/bin; verify checks that it
        // exists, so a copy points into the install root instead.
        QFile unit(path);
        QVERIFY2(unit.open(QIODevice::ReadOnly), qPrintable(path));
        QString text = QString::fromUtf8(unit.readAll());
        // The trailing space makes the match need arguments after the executable; with a prefix of
        // /usr it replaces "ExecStart=/usr/bin/quarvel-service " with the same line pointing into
        // the install root.
        const QString exec =
            QStringLiteral("ExecStart=%1/bin/quarvel-service ").arg(env("QUARVEL_INSTALL_PREFIX"));
        // Checked first so that a unit without that exact line fails here instead of going to the
        // tool unchanged.
        QVERIFY2(text.contains(exec), qPrintable(text));
        text.replace(exec,
                     QStringLiteral("ExecStart=%1 ").arg(installed(QStringLiteral("bin/quarvel-service"))));
        path = scratch.filePath(QStringLiteral("quarvel-service.service"));
        // The copy is closed when it goes out of scope at the end of the block, so its bytes are
        // written before the tool reads it; the scratch folder lives until the function returns.
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(text.toUtf8());
    }

    // The unit's Documentation= page is looked up with man: the installed one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing man at the install root means the Documentation= page is found only if it was
    // installed.
    environment.insert(QStringLiteral("MANPATH"), installed(QStringLiteral("share/man")));
    // The path is appended to the fetched argument list, so each tool gets its own options
    // followed by the file.
    const Run result = run(tool, arguments << path, environment);
    const QString output = result.out + result.err;
    QVERIFY2(result.finished, qPrintable(tool + QStringLiteral(" did not finish")));
    QVERIFY2(result.exitCode == 0, qPrintable(output));
    // The service unit's pattern "." matches any character, so any output at all from
    // systemd-analyze fails that row.
    QVERIFY2(!output.contains(QRegularExpression(fault)), qPrintable(output));
}

void TestInstall::manualPages_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("page");
    // The source column names the page's template in the source tree; it appears only in the
    // messages, to tell where to make the change.
    QTest::addColumn<QString>("source");

    QTest::newRow("pellimore(1)") << "pellimore"
                                  << "share/man/man1/pellimore.1.gz"
                                  << "dist/man/pellimore.1.in";
    QTest::newRow("quarvel-service(8)") << "quarvel-service"
                                        << "share/man/man8/quarvel-service.8.gz"
                                        << "dist/man/quarvel-service.8.in";
}

void TestInstall::manualPages()
{
    // The installed page describes exactly the options the installed program's --help lists,
    // and man formats it without a warning.
    QFETCH(QString, program);
    QFETCH(QString, page);
    QFETCH(QString, source);

    // No display, so --help is answered without touching a window system, as in commandLine().
    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    headless.remove(QStringLiteral("DISPLAY"));
    headless.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const Run help = run(installed(QStringLiteral("bin/") + program), {QStringLiteral("--help")}, headless);
    QVERIFY2(help.exitCode == 0, qPrintable(help.out + help.err));
    // The installed page is gzip-compressed; gzip -dc writes the troff text to stdout.
    const Run troff = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), installed(page)});
    QVERIFY2(troff.exitCode == 0, qPrintable(troff.err));

    const QStringList listed = helpOptions(help.out);
    const QStringList described = pageOptions(troff.out);
    // At least two options must be found, so a help text the pattern cannot read does not pass
    // with two empty lists.
    QVERIFY2(listed.size() >= 2, qPrintable(help.out));
    // The row name, such as "pellimore(1)", names the page in the messages.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QStringList problems;
    // The check runs both ways: an option missing from the page and an option only on the page are
    // both collected, so one failure reports every mismatch.
    for (const QString &option : listed) {
        if (!described.contains(option))
            problems << QStringLiteral("%1 lacks %2, which `%3 --help` lists: describe it in a .TP "
                                       "paragraph under OPTIONS in %4")
                            .arg(name, option, program, source);
    }
    for (const QString &option : described) {
        if (!listed.contains(option))
            problems << QStringLiteral("%1 describes %2, which `%3 --help` does not list: remove it "
                                       "from %4, or list it in --help")
                            .arg(name, option, program, source);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    QProcessEnvironment utf8 = QProcessEnvironment::systemEnvironment();
    // A UTF-8 locale so that man's -E UTF-8 output is not converted to another encoding.
    utf8.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const Run man =
        run(QStringLiteral("man"),
            {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
             QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), installed(page)},
            utf8);
    // With --warnings the formatter reports problems on stderr, so any stderr output fails even
    // when man exits with 0.
    QVERIFY2(man.exitCode == 0 && man.err.isEmpty(), qPrintable(man.err));
}

void TestInstall::serviceDefaults()
{
    // Without --data the installed service reads PREFIX/share/quarvel-service, wherever the
    // prefix is: here inside the install root.
    QTemporaryDir dir;
    QProcess service;
    // Merged channels, so the log read after the service stops holds both stdout and stderr.
    service.setProcessChannelMode(QProcess::MergedChannels);
    // Port 0 lets the service choose a free port and write it to the port file; the hit database
    // goes to the temporary folder so nothing lands in the install root.
    service.start(installed(QStringLiteral("bin/quarvel-service")),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--port-file"),
                   dir.filePath(QStringLiteral("port")), QStringLiteral("--hits"),
                   dir.filePath(QStringLiteral("hits.db"))});
    QVERIFY(service.waitForStarted(30000));
    // Returns early if the service exits, for example because it cannot find its data.
    const bool listening = waitForFile(dir.filePath(QStringLiteral("port")), service, 30000);
    QFile portFile(dir.filePath(QStringLiteral("port")));
    // A missing or empty port file gives 0; the request then fails, and the check below prints the
    // service log.
    const int port = portFile.open(QIODevice::ReadOnly) ? portFile.readAll().trimmed().toInt() : 0;

    // The checks wait until the service has been stopped, because a failing QVERIFY returns at
    // once and would leave the service running.
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/downloads/dversion.txt").arg(port))));
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A 30 s single-shot timer bounds the wait if the reply never finishes.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // Without a listening service the loop is skipped; the reply is then unfinished, so body stays
    // empty.
    if (listening)
        loop.exec();
    const QByteArray body = reply->isFinished() ? reply->readAll() : QByteArray();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    service.terminate();
    QVERIFY(service.waitForFinished(30000));
    const QString log = QString::fromUtf8(service.readAll());

    QVERIFY2(listening && port > 0, qPrintable(log));
    QCOMPARE(status, 200);
    QVERIFY2(body.contains("\"version\""), body.constData());
    // Both paths are made canonical so that symbolic links or ".." parts do not make the same
    // folder compare unequal.
    const QString data = QFileInfo(installed(QStringLiteral("share/quarvel-service"))).canonicalFilePath();
    // The service logs the data folder it uses as a JSON "data" field; the first such field in the
    // log is taken.
    const QRegularExpression dataField(QStringLiteral("\"data\":\"([^\"]+)\""));
    const QString used = dataField.match(log).captured(1);
    QVERIFY2(!used.isEmpty(), qPrintable(log));
    QCOMPARE(QFileInfo(used).canonicalFilePath(), data);
}

void TestInstall::window()
{
    // The installed program's window: the class the desktop entry promises (the dock groups
    // the window with its entry by it) and an icon of its own in several sizes.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X server: run through ctest");
    const QString entry = installed(QStringLiteral("share/applications/%1.desktop").arg(appId));
    const QString wmClass = desktopValue(entry, QStringLiteral("StartupWMClass"));
    QVERIFY2(!wmClass.isEmpty(), qPrintable(entry));
    QCOMPARE(desktopValue(entry, QStringLiteral("Icon")), appId);
    // The Exec value must be a bare program name that exists as an executable in PREFIX/bin.
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + desktopValue(entry, QStringLiteral("Exec"))))
                .isExecutable());

    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // Removing the forced platform lets the -platform argument below choose xcb.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // No service: port 9 of loopback refuses at once, and the program carries on without it.
    for (const char *name : {"QUARVEL_SERVICE_URL", "QUARVEL_ANALYTICS_URL", "QUARVEL_IMAGE_URL",
                             "QUARVEL_PROVIDER_URL", "QUARVEL_CRITERIA_URL"})
        environment.insert(QString::fromLatin1(name), QStringLiteral("http://127.0.0.1:9"));
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    // With merged channels, sending stdout to the null device discards all output, so no pipe
    // fills up while the window is open.
    app.setStandardOutputFile(QProcess::nullDevice());
    // A Qt option on the command line is Qt's, not refused as unknown.
    app.start(installed(QStringLiteral("bin/pellimore")),
              {QStringLiteral("-platform"), QStringLiteral("xcb")});
    QVERIFY(app.waitForStarted(30000));

    // --sync makes xdotool wait until a visible window of that process with exactly this title
    // exists; the 90 s timeout bounds a program that never shows one.
    const Run search =
        run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--pid"), QString::number(app.processId()), QStringLiteral("--name"),
             QStringLiteral("^Pellimore$")},
            QProcessEnvironment::systemEnvironment(), 90000);
    // Only the first window id is used when several match.
    const QString window = search.out.section(QLatin1Char('\n'), 0, 0).trimmed();
    const Run props = run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS"),
                                                    QStringLiteral("_NET_WM_ICON")});
    // The program is stopped before any check, so a failing check does not leave its window open.
    app.terminate();
    if (!app.waitForFinished(30000))
        app.kill();

    QVERIFY2(search.finished && !window.isEmpty(), "no window titled Pellimore");
    // WM_CLASS holds the instance name and then the class name; the second capture, the class,
    // must equal StartupWMClass.
    const QRegularExpression classPattern(
        QStringLiteral("WM_CLASS\\(STRING\\) = \"([^\"]*)\", \"([^\"]*)\""));
    const QRegularExpressionMatch classes = classPattern.match(props.out);
    QVERIFY2(classes.hasMatch(), qPrintable(props.out.left(2000)));
    QCOMPARE(classes.captured(2), wmClass);

    QStringList sizes;
    // xprop prints "Icon (48 x 48):" for each image in _NET_WM_ICON; the widths are collected, and
    // 16, 32 and 48 must all be among them.
    QRegularExpressionMatchIterator icons =
        QRegularExpression(QStringLiteral("Icon \\((\\d+) x (\\d+)\\)")).globalMatch(props.out);
    while (icons.hasNext())
        sizes << icons.next().captured(1);
    for (const char *size : {"16", "32", "48"})
        QVERIFY2(sizes.contains(QLatin1String(size)), qPrintable(sizes.join(QLatin1Char(' '))));
}

void TestInstall::debianPackages()
{
    // The architecture, such as amd64, is part of each package's file name.
    const Run architecture = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    const QString arch = architecture.out.trimmed();
    QVERIFY(!arch.isEmpty());
    const QString version = env("QUARVEL_VERSION");

    // Built once, into a folder of this run (CPack stages its installations there too).
    QTemporaryDir out;
    // -B sends the packages to the temporary folder; the 780000 ms timeout is 13 minutes.
    const Run cpack =
        run(QStringLiteral("cpack"),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path(),
             QStringLiteral("--config"), env("QUARVEL_BUILD_DIR") + QStringLiteral("/CPackConfig.cmake")},
            QProcessEnvironment::systemEnvironment(), 780000);
    QVERIFY2(cpack.finished && cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));

    struct Package
    {
        QString name;
        QStringList files;
        // Only these names are checked; other entries in Depends may be present.
        QStringList depends; // besides those dpkg-shlibdeps computes
    };
    const QVector<Package> packages = {
        {QStringLiteral("pellimore"),
         programFiles(),
         {"libqt5quick5", "libqt5gui5", "libc6", "qml-module-qtquick2", "qml-module-qtquick-window2",
          "qml-module-qtquick-layouts", "qml-module-qtquick-controls", "qml-module-qtgraphicaleffects",
          "qml-module-qt-labs-settings"}},
        {QStringLiteral("quarvel-service"), serviceFiles(), {"libsqlite3-0", "libc6", "libstdc++6"}},
    };
    QStringList debs;
    for (const Package &package : packages) {
        // A package file is named name_version_arch.deb, for example quarvel-service_1.0_amd64.deb
        // for version 1.0 on amd64.
        const QString deb = QStringLiteral("%1/%2_%3_%4.deb").arg(out.path(), package.name, version, arch);
        QVERIFY2(QFile::exists(deb),
                 qPrintable(deb + QStringLiteral(" missing; made: ")
                            + QDir(out.path()).entryList(QDir::Files).join(QLatin1Char(' '))));

        const Run info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-I"), deb});
        QVERIFY2(info.exitCode == 0, qPrintable(info.err));
        // dpkg-deb -I prints the control fields indented by one space, hence the leading space in
        // each pattern.
        QVERIFY2(info.out.contains(QStringLiteral("\n Package: %1\n").arg(package.name)),
                 qPrintable(info.out));
        QVERIFY2(info.out.contains(QStringLiteral("\n Version: %1\n").arg(version)), qPrintable(info.out));
        // Only the first Depends line is taken; an empty capture makes every dependency check
        // below fail.
        const QString depends =
            QRegularExpression(QStringLiteral("\\n Depends: ([^\\n]*)\\n")).match(info.out).captured(1);
        // Each name must begin the field or follow ", " and be followed by a space, a comma or the
        // end, so "libc6 (>= 2.17)" matches libc6 while "libc6-dev" does not.
        for (const QString &dependency : package.depends)
            QVERIFY2(QRegularExpression(
                         QStringLiteral("(^|, )%1( |,|$)").arg(QRegularExpression::escape(dependency)))
                         .match(depends)
                         .hasMatch(),
                     qPrintable(dependency + QStringLiteral(" not in: ") + depends));

        // The file list of the package, and the same layout once unpacked.
        const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
        QVERIFY2(contents.exitCode == 0, qPrintable(contents.err));
        QStringList listed;
        // Lines beginning with 'd' are directories and are skipped; the path is what follows "
        // ./", with any " -> target" of a symbolic link cut off.
        for (const QString &line : contents.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1Char('d')))
                listed << line.section(QStringLiteral(" ./"), 1).section(QStringLiteral(" -> "), 0, 0);
        }
        listed.sort();
        // The package lists are relative to the prefix, and packages install under usr/, so usr/
        // is put in front whatever the build's install prefix is.
        QStringList expected =
            sorted(package.files)
                .replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("usr/"));
        QCOMPARE(listed, expected);

        // Unpacking checks that the archive really yields the listed layout, not only that its
        // listing looks right.
        QTemporaryDir root;
        const Run unpack = run(QStringLiteral("dpkg"), {QStringLiteral("-x"), deb, root.path()});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.err));
        QCOMPARE(filesUnder(root.path()), expected);

        // The changelog names this package and version; the copyright is Debian's format.
        const QString doc = root.filePath(QStringLiteral("usr/share/doc/") + package.name);
        const Run changelog =
            run(QStringLiteral("gzip"), {QStringLiteral("-dc"), doc + QStringLiteral("/changelog.gz")});
        // The changelog's first line must begin with the package name and the version in
        // parentheses, for example "quarvel-service (1.0) ".
        QVERIFY2(changelog.out.startsWith(QStringLiteral("%1 (%2) ").arg(package.name, version)),
                 qPrintable(changelog.out + changelog.err));
        QFile copyright(doc + QStringLiteral("/copyright"));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        QVERIFY(copyright.readLine().startsWith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
        debs << deb;
    }

    // Debian's checker finds no error and no warning in either package (informational tags may
    // stay). Not for a sanitizer build, whose executables are not the ones a package ships.
    if (!qEnvironmentVariableIsEmpty("QUARVEL_SANITIZED"))
        QSKIP("lintian checks the packages of the plain build");
    // --fail-on makes errors and warnings give a non-zero exit; the output is also searched for
    // "E: " and "W: " lines, and the 600000 ms timeout is 10 minutes.
    const Run lintian = run(QStringLiteral("lintian"),
                            QStringList{QStringLiteral("--fail-on"), QStringLiteral("error,warning")} + debs,
                            QProcessEnvironment::systemEnvironment(), 600000);
    QVERIFY2(lintian.finished, "lintian did not finish");
    const QString findings = lintian.out + lintian.err;
    QVERIFY2(lintian.exitCode == 0 && !findings.contains(QRegularExpression(QStringLiteral("(^|\\n)[EW]: "))),
             qPrintable(findings));

    // The unpacked program runs from where it landed.
    QTemporaryDir root;
    // Only the program's package is unpacked again, into a fresh folder, to run it from where it
    // lands.
    QCOMPARE(run(QStringLiteral("dpkg"),
                 {QStringLiteral("-x"),
                  QStringLiteral("%1/pellimore_%2_%3.deb").arg(out.path(), version, arch), root.path()})
                 .exitCode,
             0);
    // Without DISPLAY, --version must answer without a window system, and its output must match
    // exactly, newline included.
    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    headless.remove(QStringLiteral("DISPLAY"));
    const Run unpacked =
        run(root.filePath(QStringLiteral("usr/bin/pellimore")), {QStringLiteral("--version")}, headless);
    QCOMPARE(unpacked.out, QStringLiteral("Pellimore %1\n").arg(version));
}

// A non-GUI application object still provides the event loop that QNetworkAccessManager and
// QTest::qWait need.
QTEST_GUILESS_MAIN(TestInstall)

#include "tst_install.moc"
