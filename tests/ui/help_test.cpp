/*
 * Tests the help system from the bottom up: how object paths are normalised and sitemaps parsed,
 * opening the built help file and checking that its contents, index, links and pictures all lead
 * to stored objects, where the help file is looked for, the message given when none is found, and
 * the viewer's tabs, tree, index filter and link handling. The BuiltHelp and HelpViewerTest
 * fixtures both open the file at kBuiltHelp, so those tests need the help target to be built
 * first. The other tests make their own temporary files or inline input.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <functional>
#include <memory>
#include <set>

#include "guide/chm_file.h"
#include "ui/help_viewer.h"
#include "ui/messages.h"

namespace lodrex {
namespace {

// The help file the build compiles beside the program.
const std::string kBuiltHelp = std::string(LODREX_BINARY_DIR) + "/" + kHelpFileName;

// Walks a topic tree depth first, each parent before its children, so the callback sees every
// nested entry exactly once; the recursion goes as deep as the lists are nested.
void for_each_topic(const std::vector<ChmTopic>& topics, const std::function<void(const ChmTopic&)>& f) {
    for (const ChmTopic& t : topics) {
        f(t);
        for_each_topic(t.children, f);
    }
}

// --- Reading help files ------------------------------------------------------------------------------

TEST(ChmObjectPath, NormalisedAsChmlibWantsIt) {
    // Each case pairs a raw reference with the path expected back. For example,
    // "en/./a/../b.html?x=1" loses "./", "a/.." and the query and gains a leading slash, giving
    // "/en/b.html". Steps of ".." above the root are dropped, and an empty path becomes "/".
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"en/start.html", "/en/start.html"}, Case{"/en/start.html#top", "/en/start.html"},
                          Case{"en/./a/../b.html?x=1", "/en/b.html"}, Case{"../../img/a.png", "/img/a.png"},
                          Case{"/#SYSTEM", "/#SYSTEM"}, Case{"", "/"}}) {
        // The input is streamed so that a failure names the case that broke.
        EXPECT_EQ(chm_object_path(c.in), c.out) << c.in;
    }
}

TEST(Sitemap, NestedListsEntitiesAndTheOldCodePage) {
    // As help compilers write them: upper-case tags, unquoted values, comments, a site-properties
    // object that is no topic, a book without a page, and Windows-1252 bytes (0xF8 is ø).
    const std::string hhc =
        "<HTML><BODY><!-- <OBJECT type=\"text/sitemap\"> --><OBJECT type=\"text/site properties\">"
        "<param name=\"ImageType\" value=\"Folder\"></OBJECT>\n<UL>\n"
        "<LI><OBJECT type=\"text/sitemap\"><PARAM NAME=\"Name\" VALUE=\"Start &amp; more\">"
        "<param name=Local value=start.html></OBJECT>\n"
        "<UL><LI><object type='text/sitemap'><param name='Name' value='Bolter &oslash;st &#229;'>"
        "<param name='Local' value='nb/a.html#x'><param name='Local' value='second.html'></object>\n"
        "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Deep\"><param name=\"Local\" "
        "value=\"d.html\">"
        "</OBJECT></UL></UL>\n"
        "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Book\"></OBJECT>\n"
        "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"S\xF8k\"><param name=\"Local\" "
        "value=\"s.html\">"
        "</OBJECT>\n</UL></BODY></HTML>";
    // Three top-level topics are expected: the object inside the HTML comment and the
    // site-properties object add nothing, and each nested UL becomes the children of the item
    // before it.
    const auto topics = parse_sitemap(hhc);
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0].name, "Start & more");
    EXPECT_EQ(topics[0].local, "start.html");
    ASSERT_EQ(topics[0].children.size(), 1u);
    EXPECT_EQ(topics[0].children[0].name, "Bolter øst å");
    EXPECT_EQ(topics[0].children[0].local, "nb/a.html#x");  // the first of several pages
    ASSERT_EQ(topics[0].children[0].children.size(), 1u);
    EXPECT_EQ(topics[0].children[0].children[0].local, "d.html");
    EXPECT_EQ(topics[1].name, "Book");
    // A book with no Local param is kept as a topic with an empty local rather than dropped.
    EXPECT_EQ(topics[1].local, "");
    EXPECT_EQ(topics[2].name, "Søk");
}

// Two files must not open: a path that does not exist, and a file whose bytes only begin like a
// help file header. In both cases open reports this with a null pointer.
TEST(ChmFile, MissingOrForeignFilesAreNotOpened) {
    QTemporaryDir dir;
    const QString foreign = dir.filePath("not_help.chm");
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ITSF but not really a help file at all, just some bytes");
    f.close();
    EXPECT_EQ(ChmFile::open(dir.filePath("missing.chm").toStdString()), nullptr);
    EXPECT_EQ(ChmFile::open(foreign.toStdString()), nullptr);
}

// --- The help file the build produces ------------------------------------------------------------------

struct BuiltHelp : ::testing::Test {
    std::unique_ptr<ChmFile> chm;
    void SetUp() override {
        // A fatal assertion in SetUp stops gtest from running the test body, so the tests never
        // touch a null chm.
        chm = ChmFile::open(kBuiltHelp);
        ASSERT_NE(chm, nullptr) << kBuiltHelp << " is missing: build the lodrex_help target";
    }
};

TEST_F(BuiltHelp, ContentsAndIndexReachEveryPageInBothLanguages) {
    EXPECT_EQ(chm->info().default_topic, "index.html");
    EXPECT_TRUE(chm->contains(chm->info().default_topic));
    const auto contents = chm->contents();
    ASSERT_GE(contents.size(), 3u);  // the start page and one book per language

    // Holds normalised paths so that they compare equal to the names from files(), which carry a
    // leading slash, as the "/en/" prefix checks below show.
    std::set<std::string> listed;
    for_each_topic(contents, [&](const ChmTopic& t) {
        // ASSERT inside the lambda returns only from the lambda, so a topic without a page ends
        // the checks for that topic while the walk goes on.
        ASSERT_FALSE(t.local.empty()) << t.name;
        EXPECT_TRUE(chm->contains(t.local)) << t.local;
        listed.insert(chm_object_path(t.local));
    });
    int index_entries = 0;
    for_each_topic(chm->index(), [&](const ChmTopic& t) {
        ++index_entries;
        EXPECT_TRUE(chm->contains(t.local)) << t.name << " -> " << t.local;
    });
    EXPECT_GT(index_entries, 50);

    // Every page of the help is in the table of contents, and each has its twin in the other language.
    for (const std::string& f : chm->files()) {
        // Only names ending in ".html" count as pages; names shorter than five characters are
        // skipped before substr, so it never starts before the beginning.
        if (f.size() < 5 || f.substr(f.size() - 5) != ".html") continue;
        EXPECT_TRUE(listed.count(f)) << f << " is not in the table of contents";
        // A page such as "/en/x.html" must have "/nb/x.html", and the reverse; substr(4) drops the
        // four-character language prefix.
        if (f.rfind("/en/", 0) == 0) EXPECT_TRUE(chm->contains("/nb/" + f.substr(4))) << f;
        if (f.rfind("/nb/", 0) == 0) EXPECT_TRUE(chm->contains("/en/" + f.substr(4))) << f;
    }
    EXPECT_GE(listed.size(), 30u);
}

TEST_F(BuiltHelp, EveryLinkAndPictureOfEveryPageIsStored) {
    // Captures a quoted href or src value up to any '#'. So "a.html#top" is checked as "a.html",
    // and a bare "#top" gives an empty capture, which is skipped below.
    const QRegularExpression reference(R"((?:href|src)\s*=\s*"([^"#]*)[^"]*")");
    int checked = 0;
    for (const std::string& f : chm->files()) {
        if (f.size() < 5 || f.substr(f.size() - 5) != ".html") continue;
        const auto html = chm->read(f);
        ASSERT_TRUE(html.has_value()) << f;
        // The page's own path under a "chm:" scheme is the base URL. A target such as
        // "../images/x.png" in "/en/y.html" therefore resolves to "/images/x.png", the same as in
        // the viewer.
        const QUrl page(QStringLiteral("chm:") + QString::fromStdString(f));
        auto it = reference.globalMatch(QString::fromStdString(*html));
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            // Web and mail targets are not stored in the file, so they are not looked up.
            if (target.isEmpty() || target.startsWith("http") || target.startsWith("mailto")) continue;
            const std::string path = page.resolved(QUrl(target)).path().toStdString();
            const auto data = chm->read(path);
            ASSERT_TRUE(data.has_value()) << f << " links to " << target.toStdString();
            EXPECT_FALSE(data->empty()) << path;
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

// --- Finding the help file -------------------------------------------------------------------------------

TEST(FindHelpFile, BesideTheProgramFirstThenInTheSharedFolder) {
    QTemporaryDir root;
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("bin") && dir.mkpath("share/lodrex"));
    const std::string bin = dir.filePath("bin").toStdString();
    // Creates an empty file; the expectations below hold with empty files, so finding the help
    // file depends only on a file with that name existing.
    auto touch = [&](const QString& path) {
        QFile f(dir.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // Returns an empty string while neither folder holds the file.
    EXPECT_EQ(find_help_file(bin), "");
    touch("share/lodrex/Help_Lodrex.chm");
    EXPECT_EQ(find_help_file(bin), dir.filePath("share/lodrex/Help_Lodrex.chm").toStdString());
    // The window program installed in libexec/lodrex finds the same file.
    ASSERT_TRUE(dir.mkpath("libexec/lodrex"));
    EXPECT_EQ(find_help_file(dir.filePath("libexec/lodrex").toStdString()),
              dir.filePath("share/lodrex/Help_Lodrex.chm").toStdString());
    // Once a copy also lies beside the program, that copy is preferred over the one in the shared
    // folder.
    touch("bin/Help_Lodrex.chm");
    EXPECT_EQ(find_help_file(bin), dir.filePath("bin/Help_Lodrex.chm").toStdString());
}

TEST(HelpContents, WithoutAHelpFileTheProgramCarriesOnWithAShortMessage) {
    // The missing-file path can only be reached when no help file is found from the test program's
    // own location, so otherwise the test is skipped.
    if (!find_help_file().empty()) GTEST_SKIP() << "a help file lies beside the test program";
    std::vector<Message> messages;
    // Messages are captured through the sink. The previous sink is put back before any assertion,
    // so a failing ASSERT cannot leave the capturing sink installed for later tests.
    const MessageSink previous = set_message_sink([&](const Message& m) { messages.push_back(m); });
    QWidget main_window;
    main_window.setWindowTitle("Lodrex  :   Ny fil");
    show_help_contents(&main_window);
    set_message_sink(previous);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find(kHelpFileName), std::string::npos);
    // No viewer window named Frm_lodrex_help may have been opened, and the main window's title
    // must not have changed.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "Frm_lodrex_help");
    EXPECT_EQ(main_window.windowTitle(), "Lodrex  :   Ny fil");
}

// --- The viewer --------------------------------------------------------------------------------------------

struct HelpViewerTest : ::testing::Test {
    std::unique_ptr<QWidget> viewer;
    QTextBrowser* page = nullptr;
    void SetUp() override {
        viewer.reset(open_help_viewer(kBuiltHelp));
        ASSERT_NE(viewer, nullptr) << kBuiltHelp;
        // If closing the widget deleted it, the unique_ptr would delete it a second time, so
        // deleting on close is turned off.
        viewer->setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it
        page = viewer->findChild<QTextBrowser*>("help_page");
        ASSERT_NE(page, nullptr);
    }
    // Every picture of the page on show, read the way the page reads it.
    int pictures_loaded() {
        int n = 0;
        // Visits every fragment of every block. Each image name is loaded through loadResource,
        // which the browser itself uses for images, so a name that does not resolve gives a null
        // QVariant and a failure naming that image.
        for (QTextBlock b = page->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat()) continue;
                const QVariant data = page->loadResource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
                EXPECT_FALSE(data.isNull()) << f.toImageFormat().name().toStdString();
                // Only pictures that actually loaded are counted, so the exact counts in the tests
                // also catch images that are missing.
                n += !data.isNull();
            }
        return n;
    }
};

TEST_F(HelpViewerTest, OpensOnTheTableOfContentsAndTheFirstPage) {
    auto* tabs = viewer->findChild<QTabWidget*>("help_tabs");
    auto* tree = viewer->findChild<QTreeWidget*>("help_contents");
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(tree, nullptr);
    // The viewer must open on the contents tab, showing the help file's default topic
    // "/index.html".
    EXPECT_EQ(tabs->currentWidget()->objectName(), "help_contents_tab");
    EXPECT_GE(tree->topLevelItemCount(), 3);
    EXPECT_EQ(page->source().path(), "/index.html");
    EXPECT_TRUE(page->toPlainText().contains("Lodrex"));
    EXPECT_TRUE(page->toPlainText().contains("Norsk"));
    EXPECT_GT(viewer->findChild<QListWidget*>("help_index")->count(), 50);
}

// Every contents entry shows whole in the pane as the viewer opens: none is cut short with "...".
TEST_F(HelpViewerTest, ContentsEntriesShowWhole) {
    auto* tree = viewer->findChild<QTreeWidget*>("help_contents");
    ASSERT_NE(tree, nullptr);
    // The viewer is shown and events are processed so that layout has run and the viewport width
    // is real rather than a default.
    viewer->show();
    QCoreApplication::processEvents();
    const int visible_right = tree->viewport()->width();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect r = tree->visualItemRect(*it);
        // For each entry, the item's rectangle must be at least as wide as its text in the tree
        // font, and the text's right end must lie inside the viewport.
        const int text = tree->fontMetrics().horizontalAdvance((*it)->text(0));
        EXPECT_GE(r.width(), text) << (*it)->text(0).toStdString();
        EXPECT_LE(r.left() + text, visible_right) << (*it)->text(0).toStdString();
    }
}

TEST_F(HelpViewerTest, LinksAndPicturesResolveAgainstThePageOnShow) {
    page->setSource(QUrl("chm:/en/start.html"));
    EXPECT_TRUE(page->toPlainText().contains("Lodrex user guide"));
    // A clicked link arrives as written in the page, relative to it.
    emit page->anchorClicked(QUrl("bolt_capacity.html"));
    EXPECT_EQ(page->source().path(), "/en/bolt_capacity.html");
    EXPECT_TRUE(page->toPlainText().contains("Johansen"));
    EXPECT_EQ(pictures_loaded(), 10);  // the ten failure-mode formulas, from ../images
    // A relative name given straight to the page resolves against the page too.
    page->setSource(QUrl("../nb/splitting.html"));
    EXPECT_EQ(page->source().path(), "/nb/splitting.html");
    EXPECT_TRUE(page->toPlainText().contains("Tverrstrekksbrudd"));
    EXPECT_EQ(pictures_loaded(), 2);
    // The contents entry of the page on show is marked.
    auto* tree = viewer->findChild<QTreeWidget*>("help_contents");
    ASSERT_NE(tree->currentItem(), nullptr);
    // The tree item stores its page in UserRole without a leading slash, unlike source().path();
    // it must match the page now on show.
    EXPECT_EQ(tree->currentItem()->data(0, Qt::UserRole).toString(), "nb/splitting.html");
}

TEST_F(HelpViewerTest, ContentsAndIndexOpenTheirPages) {
    auto* tree = viewer->findChild<QTreeWidget*>("help_contents");
    // MatchRecursive also searches nested items; value(0) gives null when nothing matches, which
    // the next ASSERT catches.
    QTreeWidgetItem* item = tree->findItems("Kom i gang", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(item, nullptr);
    emit tree->itemClicked(item, 0);
    EXPECT_EQ(page->source().path(), "/nb/getting_started.html");

    auto* filter = viewer->findChild<QLineEdit*>("help_index_filter");
    auto* index = viewer->findChild<QListWidget*>("help_index");
    // The filter hides the entries that do not match instead of removing them, so every row is
    // checked with isHidden. Exactly one entry may remain for "rope".
    filter->setText("rope");
    QListWidgetItem* visible = nullptr;
    int shown = 0;
    for (int i = 0; i < index->count(); ++i)
        if (!index->item(i)->isHidden()) {
            ++shown;
            visible = index->item(i);
        }
    ASSERT_EQ(shown, 1);
    emit index->itemClicked(visible);
    EXPECT_EQ(page->source().path(), "/en/bolt_capacity.html");
}

}  // namespace
}  // namespace lodrex
