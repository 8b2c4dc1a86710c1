// Applies a caption set to a window: every row names a control by objectName; the caption goes to
// the property that control kind shows. Controls that are not (yet) on the window are skipped.
#include "ui/language_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "model/design_state.h"
#include "ui/language_texts_tables.h"

namespace lodrex {
namespace {

void set_caption(QObject* o, const QString& text) {
    if (auto* g = qobject_cast<QGroupBox*>(o)) {
        g->setTitle(text);
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        m->setTitle(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(text);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        a->setText(text);
    }
}

// The window's named objects, found in one walk over its children: looking each row up with
// findChildren walked the whole window once per row, a third of a recalculation.
class NamedObjects {
  public:
    explicit NamedObjects(QWidget* root) {
        for (QObject* o : root->findChildren<QObject*>())
            if (!o->objectName().isEmpty()) by_name_[o->objectName()].append(o);
    }
    // Every object of that name gets the caption (a menu and its action may share the name).
    void set(const char* control, const char* text) const {
        const auto it = by_name_.constFind(QLatin1String(control));
        if (it == by_name_.cend()) return;
        const QString caption = QString::fromUtf8(text);
        for (QObject* o : *it) set_caption(o, caption);
    }

  private:
    QHash<QString, QList<QObject*>> by_name_;
};

void apply_rows(QWidget* root, const NamedObjects& named, std::span<const CaptionRow> rows, Language language) {
    for (const auto& row : rows) {
        const char* text = caption_in(row, language);
        // A row naming the window itself is its caption (the class dialog's title).
        if (root->objectName() == QLatin1String(row.control))
            root->setWindowTitle(QString::fromUtf8(text));
        else
            named.set(row.control, text);
    }
}

}  // namespace

void apply_language_texts(QWidget* main_window, const DesignState& s) {
    if (!main_window) return;
    const NamedObjects named(main_window);
    apply_rows(main_window, named, main_window_captions(), s.language);
    if (auto m = member_captions(s.connection_type, s.language)) {
        for (const char* frame : kMember1Frames) named.set(frame, m->member_1);
        for (const char* frame : kMember2Frames) named.set(frame, m->member_2);
        named.set(kList1Frame, m->list_1);
        named.set(kList2Frame, m->list_2);
    }
    apply_accessible_names(main_window, s.language);
    // The load-duration text follows the language in the calculation pass; the About texts are
    // built from the state when the About window opens (about_texts).
}

void apply_class_dialog_texts(QWidget* dialog, Language language) {
    if (!dialog) return;
    apply_rows(dialog, NamedObjects(dialog), class_dialog_captions(), language);
}

AboutTexts about_texts(Language language, const std::string& file_version) {
    AboutTexts t;
    t.caption = std::string(text(TextId::about_caption, language)) + kProgramTitle;
    t.title = kProgramTitle;
    t.version = text(TextId::about_version, language) + file_version;
    t.description = text(TextId::about_description, language);
    // The program's own maker lines; they name no person.
    t.maker = {text(TextId::about_maker_1, language), text(TextId::about_maker_2, language),
               text(TextId::about_maker_3, language)};
    return t;
}

}  // namespace lodrex
