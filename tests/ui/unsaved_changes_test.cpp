// Unsaved changes through a started window offscreen: the caption's mark, and close, New, Open and
// the recent list asking before the design on screen goes.
#include "tests/enum_names.h"
#include "tests/ui/file_commands_fixture.h"

namespace lodrex {
namespace {
// The caption carries a trailing " *" only while the design differs from what was last saved or
// started: before the first save the title is the new-file name, and after it the saved path
// follows the "  :  " separator.
TEST_F(FileCommandsTest, UnsavedChangesAreMarkedInTheCaption) {
    EXPECT_EQ(caption(), "Lodrex  :   Ny fil");
    EXPECT_FALSE(w->has_unsaved_changes());
    QLineEdit* name = w->controls().txtprosjekt;
    name->setFocus();
    // Typing one character into the project name box is enough to mark the design as changed.
    QTest::keyClicks(name, QStringLiteral("x"));
    EXPECT_TRUE(w->has_unsaved_changes());
    EXPECT_EQ(caption(), "Lodrex  :   Ny fil *");
    const std::string file = path("p.lodrex");
    // A save clears the mark, and from then on the caption shows the file's path in place of the
    // program name.
    save_as(file);
    EXPECT_EQ(caption(), "  :  " + file);
    EXPECT_FALSE(w->has_unsaved_changes());

    QComboBox* timber = w->controls().Comb_trelast_kv;
    // The index is kept so the box can be set back to it, which shows the mark compares with the
    // saved design and is not just a flag set by any edit.
    const int kept = timber->currentIndex();
    timber->setCurrentIndex(3);
    // The signal is emitted by hand because setCurrentIndex alone does not emit activated, and the
    // window reacts to activated.
    emit timber->activated(3);
    EXPECT_EQ(caption(), "  :  " + file + " *");
    timber->setCurrentIndex(kept);
    emit timber->activated(kept);
    EXPECT_EQ(caption(), "  :  " + file);
    // Switching the language changes no design value, so the caption stays unmarked.
    w->controls().Cmd_eng->click();
    EXPECT_EQ(caption(), "  :  " + file);
    w->controls().Cmd_type[1]->click();
    EXPECT_EQ(caption(), "  :  " + file + " *");
    // The saved file holds connection_type 2 after Cmd_type[1] was clicked, so this save writes
    // the change made just above.
    trigger("mnuFileItem_2");
    EXPECT_EQ(caption(), "  :  " + file);
    EXPECT_EQ(decode_project_record(bytes_of(file)).record.connection_type, 2);
}

// Close, New, Open and a recent file ask Save / Discard / Cancel while there are unsaved changes:
// Cancel keeps everything, Discard goes on, Save writes the project first and then goes on.
TEST_F(FileCommandsTest, CloseNewOpenAndRecentAskBeforeTheDesignGoes) {
    const std::string a = saved_default("a.lodrex");
    ProjectRecord other = record_of(*w);
    // Only load_p differs from a, so seeing 33 after Open or a recent file proves b was loaded.
    other.load_p = 33.0f;
    const std::string b = path("b.lodrex");
    ASSERT_FALSE(write_project_file(b, other));
    // A Save reply overwrites a, so its first bytes are kept and written back at the start of each
    // pass.
    const auto a_bytes = bytes_of(a);
    enum Route { close, new_project, open_file, recent_file };
    // The values are answer positions in the question's button list (Save, Discard, Cancel), which
    // is how a queued reply picks a button.
    enum Reply { save = 0, discard = 1, cancel = 2 };
    // The 4 routes times 3 replies give 12 passes, each starting from a fresh window with a opened
    // and b in the recent list.
    for (const Route route : {close, new_project, open_file, recent_file}) {
        for (const Reply reply : {cancel, discard, save}) {
            SCOPED_TRACE(std::to_string(route) + " " + std::to_string(reply));
            write_bytes(a, a_bytes);
            RecentFiles(store).add_saved(b);
            w = started_window();
            open(a);
            ASSERT_FALSE(w->has_unsaved_changes());
            QComboBox* timber = w->controls().Comb_trelast_kv;
            timber->setCurrentIndex(3);
            emit timber->activated(3);
            ASSERT_TRUE(w->has_unsaved_changes());
            const ProjectRecord changed = record_of(*w);
            // Earlier questions are dropped so that exactly the one asked by this route is
            // checked.
            questions.clear();
            replies.push_back(reply);
            bool closed = false;
            switch (route) {
                case close: closed = w->close(); break;
                case new_project: trigger("mnunew"); break;
                case open_file:
                    // The queued answer is the path the open dialog returns.
                    answers.push_back(b);
                    trigger("mnuFileItem_1");
                    break;
                case recent_file: trigger("mnurecentfile_2"); break;
            }
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_EQ(questions[0].text, "Prosjektet har endringer som ikke er lagret.\nVil du lagre dem først?");
            EXPECT_EQ(questions[0].answers, (List{"Lagre", "Forkast", "Avbryt"}));
            EXPECT_TRUE(messages.empty());
            // Cancel must leave the window, the changed design, the caption mark and the file on
            // disk exactly as they were.
            if (reply == cancel) {
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(record_of(*w), changed);
                EXPECT_EQ(caption(), "  :  " + a + " *");
                EXPECT_EQ(bytes_of(a), a_bytes);
                continue;
            }
            if (reply == save) {
                EXPECT_EQ(decode_project_record(bytes_of(a)).record, changed);
            } else
                EXPECT_EQ(bytes_of(a), a_bytes);
            // Only the close route returns true from close(); the other routes leave the window
            // shown with a new or loaded design and no mark.
            EXPECT_EQ(closed, route == close);
            EXPECT_EQ(w->isVisible(), route != close);
            if (route == new_project) {
                EXPECT_EQ(w->state().file_title, "Ny Fil");
            }
            if (route == open_file || route == recent_file) {
                EXPECT_EQ(w->state().load_p, 33.0f);
            }
            if (route != close) {
                EXPECT_FALSE(w->has_unsaved_changes());
            }
        }
    }
    // Without changes nothing is asked; in English the question is English.
    for (Language language : {Language::nor, Language::eng}) {
        w = started_window();
        // The language is set in the state and applied by recalculate, not through the language
        // buttons.
        w->state().language = language;
        w->recalculate();
        questions.clear();
        // A fresh window has no changes, so New goes ahead without a question.
        trigger("mnunew");
        EXPECT_TRUE(questions.empty());
        // This click makes a change, so the close that follows has to ask.
        w->controls().Cmd_type[2]->click();
        replies.push_back(cancel);
        EXPECT_FALSE(w->close());
        ASSERT_EQ(questions.size(), 1u);
        if (language == Language::eng) {
            EXPECT_EQ(questions[0].text, "The project has changes that are not saved.\nSave them first?");
            EXPECT_EQ(questions[0].answers, (List{"Save", "Discard", "Cancel"}));
        }
    }
}

// Save answered to the close question but not done (dialog cancelled, write failed): still open.
TEST_F(FileCommandsTest, FailedSaveOnCloseKeepsTheProgramOpen) {
    w->controls().Cmd_type[1]->click();
    // An empty answer stands for a cancelled save dialog, and a path inside a missing folder
    // stands for a failed write; each case must keep the window open and the change unsaved.
    for (const std::string& answer : {std::string(), path("no-such-folder/x.lodrex")}) {
        SCOPED_TRACE(answer);
        messages.clear();
        // Reply 0 is Save, so close first shows the save dialog and then gets its queued answer.
        replies.push_back(0);
        answers.push_back(answer);
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
        // Each failed save shows exactly one message.
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_TRUE(w->has_unsaved_changes());
    }
    // Discard lets close succeed.
    replies.push_back(1);
    EXPECT_TRUE(w->close());
}

TEST_F(FileCommandsTest, ExitClosesTheWindow) {
    ASSERT_TRUE(w->isVisible());
    trigger("mnuexit");
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace lodrex
