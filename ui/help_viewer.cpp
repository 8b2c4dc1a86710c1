// The help viewer. Pages, pictures and the style sheet come out of the help file through chmlib;
// every address inside it is a "chm:" URL whose path is the path of a stored file, so relative links
// resolve like links between ordinary files.
#include "ui/help_viewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "guide/chm_file.h"
#include "ui/messages.h"
#include "ui/screen_fit.h"

namespace lodrex {
namespace {

constexpr const char* kScheme = "chm";
constexpr int kLocalRole = Qt::UserRole;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A path inside the help file as an address of the viewer.
QUrl help_url(const std::string& local) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    const QString l = qs(local);
    const int hash = l.indexOf(QLatin1Char('#'));
    url.setPath(QLatin1Char('/') + (hash < 0 ? l : l.left(hash)));
    if (hash >= 0) url.setFragment(l.mid(hash + 1));
    return url;
}

// The page: every resource it asks for is read from the help file.
class ChmBrowser : public QTextBrowser {
  public:
    ChmBrowser(std::shared_ptr<const ChmFile> chm, QWidget* parent) : QTextBrowser(parent), chm_(std::move(chm)) {
        setOpenLinks(false);  // links are followed by open_link, which also resolves relative ones
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { open_link(url); });
    }

    QVariant loadResource(int type, const QUrl& name) override {
        // Pictures and style sheets come with names relative to the page.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (url.scheme() != QLatin1String(kScheme)) return {};
        const auto data = chm_->read(url.path().toStdString());
        if (!data) return {};
        const QByteArray bytes(data->data(), static_cast<qsizetype>(data->size()));
        if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(bytes);
        return bytes;
    }

  protected:
    // A relative name given to setSource() would otherwise become the page's address as it is,
    // and the page's own relative links and pictures would have nothing to resolve against.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(name.isRelative() ? source().resolved(name) : name, type);
    }

  public:
    void open_link(const QUrl& link) {
        const QUrl url = link.isRelative() ? source().resolved(link) : link;
        if (url.scheme() == QLatin1String(kScheme))
            setSource(url);
        else
            QDesktopServices::openUrl(url);  // a web or mail address goes to the desktop's program
    }

  private:
    std::shared_ptr<const ChmFile> chm_;  // shared with the window, so either may go first
};

void add_topics(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<ChmTopic>& topics) {
    for (const ChmTopic& t : topics) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, qs(t.name));
        item->setToolTip(0, qs(t.name));
        item->setData(0, kLocalRole, qs(t.local));
        add_topics(item, tree, t.children);
    }
}

void add_index(QListWidget* list, const std::vector<ChmTopic>& topics) {
    for (const ChmTopic& t : topics) {
        if (!t.local.empty()) {
            auto* item = new QListWidgetItem(qs(t.name), list);
            item->setData(kLocalRole, qs(t.local));
        }
        add_index(list, t.children);
    }
}

class HelpViewer : public QMainWindow {
  public:
    explicit HelpViewer(std::shared_ptr<const ChmFile> chm) : chm_(std::move(chm)) {
        setObjectName("Frm_lodrex_help");
        setAttribute(Qt::WA_DeleteOnClose);
        const std::string& title = chm_->info().title;
        setWindowTitle(qs(title.empty() ? std::string("Lodrex") : title) + QStringLiteral(" – Help / Hjelp"));

        page_ = new ChmBrowser(chm_, this);
        page_->setObjectName("help_page");

        tabs_ = new QTabWidget(this);
        tabs_->setObjectName("help_tabs");
        contents_ = new QTreeWidget;
        contents_->setObjectName("help_contents");
        contents_->setHeaderHidden(true);
        // Entries are shown whole: the column is as wide as the longest one and the tree
        // scrolls sideways where the pane is narrower.
        contents_->header()->setStretchLastSection(false);
        contents_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        contents_->setTextElideMode(Qt::ElideNone);
        add_topics(nullptr, contents_, chm_->contents());
        contents_->expandToDepth(0);
        auto* contents_tab = new QWidget;
        contents_tab->setObjectName("help_contents_tab");
        (new QVBoxLayout(contents_tab))->addWidget(contents_);
        tabs_->addTab(contents_tab, QStringLiteral("Innhold / Contents"));

        auto* index_tab = new QWidget;
        index_tab->setObjectName("help_index_tab");
        filter_ = new QLineEdit;
        filter_->setObjectName("help_index_filter");
        filter_->setClearButtonEnabled(true);
        index_ = new QListWidget;
        index_->setObjectName("help_index");
        add_index(index_, chm_->index());
        auto* index_layout = new QVBoxLayout(index_tab);
        index_layout->addWidget(filter_);
        index_layout->addWidget(index_);
        tabs_->addTab(index_tab, QStringLiteral("Stikkord / Index"));

        auto* split = new QSplitter(this);
        split->addWidget(tabs_);
        split->addWidget(page_);
        split->setStretchFactor(1, 3);
        // The contents pane as wide as its longest entry needs, up to half the window; a longer
        // entry scrolls sideways and shows whole in its tool tip.
        contents_->resizeColumnToContents(0);
        const int entries = contents_->columnWidth(0) + contents_->verticalScrollBar()->sizeHint().width() +
                            4 * contents_->frameWidth() + 24;
        const int pane = std::clamp(entries, 260, 500);
        split->setSizes({pane, 1000 - pane});
        setCentralWidget(split);

        auto* bar = addToolBar(QStringLiteral("Navigation"));
        bar->setMovable(false);
        QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Tilbake / Back"));
        QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                          QStringLiteral("Fram / Forward"));
        QAction* home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Start"));
        back->setEnabled(false);
        forward->setEnabled(false);
        connect(back, &QAction::triggered, page_, &QTextBrowser::backward);
        connect(forward, &QAction::triggered, page_, &QTextBrowser::forward);
        connect(page_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
        connect(page_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
        connect(home, &QAction::triggered, this, [this] { show_contents(); });

        connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { open_item(item); });
        connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { open_item(item); });
        connect(index_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { open_local(item); });
        connect(index_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { open_local(item); });
        connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) { filter_index(text); });
        connect(page_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { follow_page(url); });

        resize(1000, 700);
        keep_on_screen(this);
        show_contents();
    }

    // The table of contents with the help's first page.
    void show_contents() {
        tabs_->setCurrentIndex(0);
        std::string first = chm_->info().default_topic;
        if (first.empty() && contents_->topLevelItemCount() > 0)
            first = contents_->topLevelItem(0)->data(0, kLocalRole).toString().toStdString();
        if (!first.empty()) page_->setSource(help_url(first));
    }

  private:
    void open_item(QTreeWidgetItem* item) {
        const QString local = item->data(0, kLocalRole).toString();
        if (!local.isEmpty()) page_->setSource(help_url(local.toStdString()));
    }
    void open_local(QListWidgetItem* item) {
        page_->setSource(help_url(item->data(kLocalRole).toString().toStdString()));
    }
    void filter_index(const QString& text) {
        for (int i = 0; i < index_->count(); ++i)
            index_->item(i)->setHidden(!index_->item(i)->text().contains(text, Qt::CaseInsensitive));
    }
    // The contents entry of the page on show is marked, wherever the page was opened from.
    void follow_page(const QUrl& url) {
        const QString path = url.path().toLower();
        QTreeWidgetItemIterator it(contents_);
        for (; *it; ++it) {
            if (help_url((*it)->data(0, kLocalRole).toString().toStdString()).path().toLower() == path) {
                const QSignalBlocker block(contents_);
                contents_->setCurrentItem(*it);
                return;
            }
        }
    }

    std::shared_ptr<const ChmFile> chm_;
    ChmBrowser* page_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QListWidget* index_ = nullptr;
};

QPointer<HelpViewer>& open_viewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

}  // namespace

std::string find_help_file(const std::string& program_dir) {
    const QDir dir(qs(program_dir));
    for (const QString& candidate : {dir.filePath(QString::fromLatin1(kHelpFileName)),
                                     dir.filePath(QStringLiteral("../share/lodrex/") + kHelpFileName),
                                     dir.filePath(QStringLiteral("../../share/lodrex/") + kHelpFileName)}) {
        if (QFileInfo(candidate).isFile()) return QDir::cleanPath(candidate).toStdString();
    }
    return {};
}

std::string find_help_file() { return find_help_file(QCoreApplication::applicationDirPath().toStdString()); }

QWidget* open_help_viewer(const std::string& chm_path) {
    std::shared_ptr<const ChmFile> chm = ChmFile::open(chm_path);
    if (!chm) return nullptr;
    return new HelpViewer(std::move(chm));
}

void show_help_contents(QWidget* main_window) {
    QPointer<HelpViewer>& viewer = open_viewer();
    if (viewer) {
        viewer->show_contents();
    } else {
        const std::string path = find_help_file();
        viewer = static_cast<HelpViewer*>(path.empty() ? nullptr : open_help_viewer(path));
        if (!viewer) {
            show_message(main_window,
                         std::string("Finner ikke hjelpefilen / The help file was not found: ") + kHelpFileName,
                         MessageIcon::information);
            return;
        }
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace lodrex
