// The layers of src/: core (the logic, Qt Core only) under gui (widgets and platform services)
// under app (the program). A file may include only from its own layer or the ones below it,
// and no two folders may depend on each other, even through others: each part can then be
// read, built and tested with only what lies under it.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>

namespace tavirel {
namespace {

const QStringList kLayers = {QStringLiteral("core"), QStringLiteral("gui"), QStringLiteral("app")};
const QString kQtCore = QStringLiteral("QtCore");

// One header a source file names: an #include line, or a header a form's custom widget or
// include list names.
struct Include
{
    int line = 0;
    QString name;
    bool global = false; // <name> rather than "name"

    QString written() const
    {
        return global ? QLatin1Char('<') + name + QLatin1Char('>')
                      : QLatin1Char('"') + name + QLatin1Char('"');
    }
};

QList<Include> codeIncludes(QFile &file)
{
    static const QRegularExpression includeLine(
        QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QList<Include> includes;
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++lineNumber;
        const QRegularExpressionMatch match = includeLine.match(line);
        if (match.hasMatch())
            includes.append(
                {lineNumber, match.captured(2).trimmed(), match.captured(1) == QLatin1String("<")});
    }
    return includes;
}

// A form names the headers of its custom widgets in <customwidget><header> and extra headers
// in <includes><include>; the <include> of <resources> names a resource file, no header.
QList<Include> formIncludes(QFile &file, QString &error)
{
    QList<Include> includes;
    QXmlStreamReader xml(&file);
    QStringList open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        const QString parent = open.isEmpty() ? QString() : open.back();
        const bool global =
            xml.attributes().value(QLatin1String("location")) == QLatin1String("global");
        if ((element == QLatin1String("header") && parent == QLatin1String("customwidget")) ||
            (element == QLatin1String("include") && parent == QLatin1String("includes"))) {
            const int line = int(xml.lineNumber());
            includes.append({line, xml.readElementText().trimmed(), global});
            continue; // readElementText has consumed the end of the element
        }
        open.append(element);
    }
    if (xml.hasError())
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return includes;
}

// Where Qt's headers are: one folder per module (QtCore, QtGui, QtWidgets...).
class QtHeaders final
{
public:
    explicit QtHeaders(const QString &root) : m_root(root)
    {
        m_modules =
            QDir(root).entryList({QStringLiteral("Qt*")}, QDir::Dirs | QDir::NoDotAndDotDot);
        // Qt Core first: a name found there is Qt Core's.
        if (m_modules.removeAll(kQtCore) > 0)
            m_modules.prepend(kQtCore);
    }

    bool knowsQtCore() const
    {
        return QFileInfo::exists(m_root + QStringLiteral("/QtCore/QString"));
    }

    // The module a header belongs to ("QtGui" for <QColor> or <QtGui/QColor>); nothing for a
    // header that is not Qt's.
    std::optional<QString> moduleOf(const QString &header) const
    {
        const QString first = header.section(QLatin1Char('/'), 0, 0);
        if (header.contains(QLatin1Char('/')) && m_modules.contains(first))
            return first;
        for (const QString &module : m_modules) {
            if (QFileInfo::exists(m_root + QLatin1Char('/') + module + QLatin1Char('/') + header))
                return module;
        }
        return std::nullopt;
    }

private:
    QString m_root;
    QStringList m_modules;
};

QtHeaders installedQtHeaders()
{
    return QtHeaders(QLibraryInfo::path(QLibraryInfo::HeadersPath));
}

struct LayerReport
{
    QStringList folders;  // every folder of src/ that holds a source file
    QStringList breaches; // includes from a layer above, or from Qt beyond what a layer links
    QStringList cycles;   // folders that depend on themselves through others
};

// The folder of src/ a header comes from, or nothing for one from elsewhere (Qt, the system).
// A header is named from src/ ("core/text/cp1252.h") or, rarely, from its includer's folder
// ("../text/cp1252.h", or a name beside it). A quoted name found nowhere that is not Qt's is
// taken from the includer's folder as well: headers generated into the build from a file
// there (ui_splash.h from splash.ui) belong to that folder.
std::optional<QString> projectFolderOf(const Include &include, const QString &includerFolder,
                                       const QString &srcRoot, const QtHeaders &qt)
{
    if (kLayers.contains(include.name.section(QLatin1Char('/'), 0, 0)) &&
        include.name.contains(QLatin1Char('/')))
        return include.name.section(QLatin1Char('/'), 0, -2);
    if (include.global)
        return std::nullopt;
    const QString path = QDir::cleanPath(srcRoot + QLatin1Char('/') + includerFolder +
                                         QLatin1Char('/') + include.name);
    const QString relative = QDir(srcRoot).relativeFilePath(path);
    if (relative.startsWith(QLatin1String("..")) ||
        (!QFileInfo::exists(path) && qt.moduleOf(include.name)))
        return std::nullopt;
    return relative.section(QLatin1Char('/'), 0, -2);
}

// The first folder cycle through each folder, among the folders that sort after it (so a
// cycle is reported once, from its first folder), with the include behind each step.
QStringList folderCycles(const QMap<QString, QMap<QString, QString>> &dependencies)
{
    QStringList cycles;
    for (auto start = dependencies.cbegin(); start != dependencies.cend(); ++start) {
        // Breadth first, so the shortest cycle is the one reported.
        QMap<QString, QString> cameFrom;
        QStringList queue{start.key()};
        bool closed = false;
        for (qsizetype next = 0; next < queue.size() && !closed; ++next) {
            const QString folder = queue[next];
            const QMap<QString, QString> targets = dependencies.value(folder);
            for (auto target = targets.cbegin(); target != targets.cend(); ++target) {
                if (target.key() == start.key()) {
                    cameFrom.insert(QString(), folder); // the step that closes the cycle
                    closed = true;
                    break;
                }
                if (target.key() > start.key() && !cameFrom.contains(target.key())) {
                    cameFrom.insert(target.key(), folder);
                    queue.append(target.key());
                }
            }
        }
        if (!closed)
            continue;
        QStringList path{start.key()};
        for (QString folder = cameFrom.value(QString()); folder != start.key();
             folder = cameFrom.value(folder))
            path.prepend(folder);
        path.prepend(start.key());
        QStringList steps;
        for (qsizetype i = 0; i + 1 < path.size(); ++i)
            steps << dependencies.value(path[i]).value(path[i + 1]);
        cycles << QStringLiteral("folder cycle %1 (%2)")
                      .arg(path.join(QLatin1String(" -> ")), steps.join(QLatin1String("; ")));
    }
    return cycles;
}

LayerReport checkLayers(const QString &srcRoot, const QtHeaders &qt)
{
    LayerReport report;
    QMap<QString, QMap<QString, QString>> dependencies; // folder -> folder -> one include
    QStringList files;
    QDirIterator it(srcRoot,
                    {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.ui"),
                     QStringLiteral("*.h.in")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(srcRoot).relativeFilePath(it.next());
    files.sort();

    for (const QString &path : files) {
        const QString folder = path.section(QLatin1Char('/'), 0, -2);
        const QString layer = path.section(QLatin1Char('/'), 0, 0);
        const qsizetype rank = kLayers.indexOf(layer);
        if (!report.folders.contains(folder))
            report.folders << folder;
        dependencies[folder];
        if (rank < 0 || folder.isEmpty()) {
            report.breaches
                << QStringLiteral("%1: in no layer (src/core, src/gui or src/app)").arg(path);
            continue;
        }
        QFile file(srcRoot + QLatin1Char('/') + path);
        if (!file.open(QIODevice::ReadOnly)) {
            report.breaches << QStringLiteral("%1: cannot be read").arg(path);
            continue;
        }
        const bool form = path.endsWith(QLatin1String(".ui"));
        if (form && layer == QLatin1String("core"))
            report.breaches << QStringLiteral("%1: a form needs Qt Widgets, which core does not "
                                              "link")
                                   .arg(path);
        QString formError;
        const QList<Include> includes = form ? formIncludes(file, formError) : codeIncludes(file);
        if (!formError.isEmpty())
            report.breaches << QStringLiteral("%1: not a readable form (%2)").arg(path, formError);
        for (const Include &include : includes) {
            const QString where = QStringLiteral("%1:%2 includes %3")
                                      .arg(path)
                                      .arg(include.line)
                                      .arg(include.written());
            if (const std::optional<QString> target =
                    projectFolderOf(include, folder, srcRoot, qt)) {
                const qsizetype targetRank =
                    kLayers.indexOf(target->section(QLatin1Char('/'), 0, 0));
                if (targetRank > rank)
                    report.breaches << QStringLiteral("%1: %2 may not include from %3")
                                           .arg(where, layer, kLayers[targetRank]);
                if (*target != folder && !dependencies[folder].contains(*target))
                    dependencies[folder].insert(*target, where);
                continue;
            }
            const std::optional<QString> module = qt.moduleOf(include.name);
            if (module && *module != kQtCore && layer == QLatin1String("core"))
                report.breaches << QStringLiteral("%1: a header of %2, and core links Qt Core only")
                                       .arg(where, *module);
        }
    }
    report.cycles = folderCycles(dependencies);
    return report;
}

std::string lines(const QStringList &messages)
{
    return messages.join(QLatin1Char('\n')).toStdString();
}

TEST(Layers, TheSourceTreeKeepsItsLayersWithoutFolderCycles)
{
    const QString sourceDir = qEnvironmentVariable("TAVIREL_SOURCE_DIR");
    ASSERT_FALSE(sourceDir.isEmpty()) << "TAVIREL_SOURCE_DIR names the source tree";
    const QtHeaders qt = installedQtHeaders();
    ASSERT_TRUE(qt.knowsQtCore()) << "Qt's headers are not where Qt says";

    const LayerReport report = checkLayers(sourceDir + QStringLiteral("/src"), qt);

    // The scan did see the tree.
    for (const char *folder : {"core/text", "core/storage", "gui/platform", "app"})
        EXPECT_TRUE(report.folders.contains(QLatin1String(folder))) << folder;
    EXPECT_TRUE(report.breaches.isEmpty()) << lines(report.breaches);
    EXPECT_TRUE(report.cycles.isEmpty()) << lines(report.cycles);
}

// A small tree under src/ with the given files.
class SourceTree final
{
public:
    SourceTree(std::initializer_list<std::pair<const char *, const char *>> files)
    {
        for (const auto &[path, text] : files) {
            const QString full = src() + QLatin1Char('/') + QLatin1String(path);
            QDir().mkpath(QFileInfo(full).absolutePath());
            QFile file(full);
            if (file.open(QIODevice::WriteOnly))
                file.write(text);
        }
    }

    QString src() const { return m_dir.path() + QStringLiteral("/src"); }

private:
    QTemporaryDir m_dir;
};

TEST(Layers, IncludesFromAboveAndQtBeyondALayerAreBreaches)
{
    const QtHeaders qt = installedQtHeaders();
    ASSERT_TRUE(qt.knowsQtCore());
    struct Case
    {
        const char *path;
        const char *text;
        const char *breach; // nullptr: none
    };
    const Case cases[] = {
        // What each layer may include.
        {"core/text/a.cpp",
         "#include \"core/text/a.h\"\n#include \"core/common/error.h\"\n#include <QString>\n"
         "#include <QtCore/QStringView>\n#include <qglobal.h>\n#include <QtCore>\n"
         "#include <optional>\n#include <sys/stat.h>\n#include \"a_generated.h\"\n",
         nullptr},
        {"gui/controls/b.cpp",
         "#include \"core/text/a.h\"\n#include \"gui/platform/services.h\"\n#include <QWidget>\n"
         "#include <QtPrintSupport/QPrinter>\n",
         nullptr},
        {"app/c.cpp",
         "#include \"gui/controls/b.h\"\n#include \"ui_c.h\"\n#include <QMainWindow>\n", nullptr},
        // Layers above.
        {"core/text/a.cpp", "#include <QString>\n#include \"gui/controls/b.h\"\n",
         "core/text/a.cpp:2 includes \"gui/controls/b.h\": core may not include from gui"},
        {"core/dates/a.h", "  #  include <app/main_window.h>\n",
         "core/dates/a.h:1 includes <app/main_window.h>: core may not include from app"},
        {"gui/platform/b.cpp", "#include \"app/main_window.h\"\n",
         "gui/platform/b.cpp:1 includes \"app/main_window.h\": gui may not include from app"},
        {"core/text/a.cpp", "#include \"../../gui/controls/b.h\"\n",
         "core/text/a.cpp:1 includes \"../../gui/controls/b.h\": core may not include from gui"},
        // Qt beyond Qt Core in core, however written.
        {"core/storage/a.cpp", "#include <QColor>\n",
         "core/storage/a.cpp:1 includes <QColor>: a header of QtGui, and core links Qt Core only"},
        {"core/storage/a.h", "#include <QtWidgets/QWidget>\n",
         "core/storage/a.h:1 includes <QtWidgets/QWidget>: a header of QtWidgets"},
        {"core/storage/a.h", "#include <QtGui>\n", "includes <QtGui>: a header of QtGui"},
        {"core/storage/a.h", "#include <QPainter>\n", "includes <QPainter>: a header of QtGui"},
        {"core/printing/a.cpp", "#include <QPrinter>\n", "a header of QtPrintSupport"},
        {"core/common/a.cpp", "#include <qwidget.h>\n", "a header of QtWidgets"},
        // Forms: their headers count, their resources do not; core has no forms.
        {"gui/dateedit/f.ui",
         "<ui version=\"4.0\">\n<customwidgets>\n<customwidget>\n<class>X</class>\n"
         "<header>app/note_page.h</header>\n</customwidget>\n</customwidgets>\n</ui>\n",
         "gui/dateedit/f.ui:5 includes \"app/note_page.h\": gui may not include from app"},
        {"gui/dateedit/f.ui",
         "<ui version=\"4.0\">\n<includes>\n<include location=\"local\">app/x.h</include>\n"
         "</includes>\n</ui>\n",
         "gui/dateedit/f.ui:3 includes \"app/x.h\": gui may not include from app"},
        {"gui/dateedit/f.ui",
         "<ui version=\"4.0\">\n<customwidgets><customwidget><class>Y</class>\n"
         "<header location=\"global\">QCalendarWidget</header></customwidget></customwidgets>\n"
         "<resources>\n<include location=\"../../app/tavirel.qrc\"/>\n</resources>\n</ui>\n",
         nullptr},
        {"core/dates/f.ui", "<ui version=\"4.0\"/>\n",
         "core/dates/f.ui: a form needs Qt Widgets, which core does not link"},
        {"gui/dateedit/f.ui", "<ui version=\"4.0\">\n<customwidgets>\n</ui>\n",
         "gui/dateedit/f.ui: not a readable form (line 3"},
        // Outside the three layers.
        {"tools/a.cpp", "\n", "tools/a.cpp: in no layer"},
    };
    for (const Case &c : cases) {
        const SourceTree tree{{c.path, c.text}};
        const LayerReport report = checkLayers(tree.src(), qt);
        if (c.breach) {
            ASSERT_EQ(report.breaches.size(), 1) << c.path << "\n" << lines(report.breaches);
            EXPECT_TRUE(report.breaches.front().contains(QLatin1String(c.breach)))
                << report.breaches.front().toStdString() << "\n expected: " << c.breach;
        } else {
            EXPECT_TRUE(report.breaches.isEmpty()) << c.path << "\n" << lines(report.breaches);
        }
        EXPECT_TRUE(report.cycles.isEmpty()) << c.path << "\n" << lines(report.cycles);
    }
}

TEST(Layers, FoldersThatDependOnEachOtherAreACycle)
{
    const QtHeaders qt = installedQtHeaders();

    // A chain is no cycle; the same chain closed is one, reported once, with its includes.
    const SourceTree chain{{"core/a/a.h", "#include \"core/b/b.h\"\n"},
                           {"core/b/b.h", "#include \"core/c/c.h\"\n"},
                           {"core/c/c.h", "#include \"core/c/other.h\"\n"}};
    EXPECT_TRUE(checkLayers(chain.src(), qt).cycles.isEmpty());

    const SourceTree closed{{"core/a/a.h", "#include \"core/b/b.h\"\n"},
                            {"core/b/b.h", "#include \"core/c/c.h\"\n"},
                            {"core/c/c.cpp", "#include <QString>\n\n#include \"core/a/a.h\"\n"}};
    const LayerReport report = checkLayers(closed.src(), qt);
    EXPECT_TRUE(report.breaches.isEmpty()) << lines(report.breaches);
    ASSERT_EQ(report.cycles.size(), 1) << lines(report.cycles);
    EXPECT_EQ(report.cycles.front(),
              QStringLiteral("folder cycle core/a -> core/b -> core/c -> core/a ("
                             "core/a/a.h:1 includes \"core/b/b.h\"; "
                             "core/b/b.h:1 includes \"core/c/c.h\"; "
                             "core/c/c.cpp:3 includes \"core/a/a.h\")"));

    // Two folders of one layer, each leaning on the other through a form and a header.
    const SourceTree pair{{"gui/x/x.ui",
                           "<ui version=\"4.0\">\n<customwidgets><customwidget>\n"
                           "<header>gui/y/y.h</header>\n</customwidget></customwidgets>\n</ui>\n"},
                          {"gui/y/y.cpp", "#include \"gui/x/x.h\"\n"}};
    const QStringList pairCycles = checkLayers(pair.src(), qt).cycles;
    ASSERT_EQ(pairCycles.size(), 1) << lines(pairCycles);
    EXPECT_TRUE(
        pairCycles.front().startsWith(QLatin1String("folder cycle gui/x -> gui/y -> gui/x")))
        << pairCycles.front().toStdString();
}

} // namespace
} // namespace tavirel
