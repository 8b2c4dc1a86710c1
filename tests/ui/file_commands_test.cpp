// The File menu through a started window offscreen: open, save, the dialogs, refused files and
// the recent list.
#include "tests/enum_names.h"
#include "tests/ui/file_commands_fixture.h"

namespace lodrex {
namespace {

// Saves an unusual design with Save on a window that has never been saved, then opens that file in
// a second window that starts in Norwegian with default inputs. Equal records, utilisation and
// snapshots, together with the control texts checked below, show that every input and the file's
// language came back from the file.
TEST_F(FileCommandsTest, SavedProjectReopensWithEveryInputAndTheFilesLanguage) {
    make_unusual_design(*w);
    const std::string file = path("unusual.lodrex");
    // Queues the path that the file dialog returns, so Save gets this name as if the engineer had
    // chosen it.
    answers.push_back(file);
    trigger("mnuFileItem_2");  // never saved: Save asks like Save as
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Save As");
    EXPECT_TRUE(messages.empty());
    // The caption of a saved project is two blanks, a colon, two blanks and the full path.
    EXPECT_EQ(caption(), "  :  " + file);
    EXPECT_EQ(w->state().file_title, file);
    // A successful save puts the file on the recent list. Here it is the only entry.
    EXPECT_EQ(recent(), List{file});

    auto fresh = started_window();  // Norwegian, defaults
    ASSERT_EQ(fresh->state().language, Language::nor);
    answers.push_back(file);
    trigger("mnuFileItem_1", fresh.get());
    EXPECT_TRUE(messages.empty());

    EXPECT_EQ(record_of(*fresh), record_of(*w));
    EXPECT_EQ(fresh->state().utilisation, w->state().utilisation);
    EXPECT_EQ(differences(snapshot(*w), snapshot(*fresh)), "");
    // Not a comparison of two default windows: the inputs and the language came from the file.
    const MainControls& c = fresh->controls();
    EXPECT_EQ(c.txtprosjekt->text(), QString::fromUtf8("Brua på Ørje"));
    EXPECT_EQ(c.Txt_b1->text(), QStringLiteral("115.0"));
    EXPECT_EQ(c.Txt_last->text(), QStringLiteral("25.0"));
    EXPECT_TRUE(c.Opt_strekk->isChecked());
    EXPECT_TRUE(c.Opt_laminert->isChecked());
    EXPECT_TRUE(c.Opt_dob_2->isChecked());
    EXPECT_TRUE(c.Check_man->isChecked());
    EXPECT_EQ(c.Comb_bulldog->currentText(), QStringLiteral("Double-sided D95"));
    // English menu and frame texts in a window that started in Norwegian show that the language
    // was taken from the file.
    EXPECT_EQ(c.mnuFileItem[0]->text(), QStringLiteral("&Open"));
    EXPECT_EQ(c.Fra_bolter->title(), QStringLiteral("Bolt data"));
    // The loading flag must be false again once the open has finished.
    EXPECT_FALSE(fresh->state().loading);
}

// Runs Open and then Save as in each language. Titles stay English in both languages, only the
// save request asks before overwriting, and both requests share the filter, initial name and
// default suffix.
TEST_F(FileCommandsTest, DialogsAreSetUpAlikeInBothLanguages) {
    const std::string a = saved_default("a.lodrex");
    for (Language language : {Language::nor, Language::eng}) {
        // requests keeps growing across the loop, so it is cleared to make index 0 this language's
        // open request and index 1 its save request.
        requests.clear();
        w->state().language = language;
        open(a);
        save_as(path("b.lodrex"));
        ASSERT_EQ(requests.size(), 2u) << language;
        const FileDialogRequest& o = requests[0];
        EXPECT_EQ(o.kind, FileDialogRequest::Kind::open);
        EXPECT_EQ(o.title, "Open");
        EXPECT_FALSE(o.confirm_overwrite);
        const FileDialogRequest& s = requests[1];
        EXPECT_EQ(s.kind, FileDialogRequest::Kind::save);
        EXPECT_EQ(s.title, "Save As");
        EXPECT_TRUE(s.confirm_overwrite);
        for (const auto& r : requests) {
            EXPECT_EQ(r.filter, "*.lodrex");
            EXPECT_EQ(r.initial_name, "*.lodrex");
            EXPECT_EQ(r.default_suffix, "lodrex");
        }
    }
}

// Each failure ends the command with a message and nothing else changed.
TEST_F(FileCommandsTest, CancelNotFoundAndAlreadyOpenMessagesInBothLanguages) {
    // Opening a gives the window a file title and a recent list of one entry, which every failing
    // case must leave as it was.
    const std::string a = saved_default("a.lodrex");
    open(a);
    const std::string missing = path("gone.lodrex");
    // Each case pairs a command and its dialog answer with the single message it must produce. An
    // empty answer is what a cancelled dialog returns here.
    struct Case {
        const char* what;
        Language language;
        const char* command;
        std::string answer;
        Message expected;
    };
    // Message texts are compared exactly, blanks included.
    const Case cases[] = {
        {"open cancelled",
         Language::eng,
         "mnuFileItem_1",
         "",
         {"Cancel were pressed   ", "Open file", MessageIcon::information}},
        {"open cancelled",
         Language::nor,
         "mnuFileItem_1",
         "",
         {"Avbryt ble trykket", " Åpne fil", MessageIcon::information}},
        {"save as cancelled",
         Language::eng,
         "mnuFileItem_3",
         "",
         {"Cancel were pressed", "Save As file", MessageIcon::information}},
        {"save as cancelled",
         Language::nor,
         "mnuFileItem_3",
         "",
         {"Avbryt ble trykket", "Lagre som fil", MessageIcon::information}},
        {"not found",
         Language::eng,
         "mnuFileItem_1",
         missing,
         {"Cannot find file : -" + missing, "Open file", MessageIcon::exclamation}},
        {"not found",
         Language::nor,
         "mnuFileItem_1",
         missing,
         {"Følgende fil finnes ikke : -" + missing, "Open file", MessageIcon::exclamation}},
        {"already open", Language::eng, "mnuFileItem_1", a, {" File is allready open", "Lodrex", MessageIcon::none}},
        {"already open", Language::nor, "mnuFileItem_1", a, {" Filen er  åpen", "Lodrex", MessageIcon::none}},
    };
    // Each case starts from the state the previous case left. The checks at the end of the loop
    // prove that no case changed it.
    for (const Case& c : cases) {
        w->state().language = c.language;
        // Recalculates right after the language switch, so anything tied to the language is done
        // before the snapshot and not counted against the command.
        w->recalculate();
        // The file on disk changes; the already-open answer must not read it.
        if (std::string(c.what) == "already open") {
            // Load 99 is written to a, so the design would change if the already-open answer read
            // the file again. The record comparison below catches that.
            ProjectRecord other = record_of(*w);
            other.load_p = 99.0f;
            // Success is a false result here, which is why the write is checked with ASSERT_FALSE.
            ASSERT_FALSE(write_project_file(a, other));
        }
        const Snapshot before = snapshot(*w);
        const ProjectRecord design = record_of(*w);
        const std::string title = w->state().file_title;
        messages.clear();
        answers.push_back(c.answer);
        trigger(c.command);
        // Label for failures: the case name followed by the language.
        const std::string what = std::string(c.what) + " " + c.language;
        ASSERT_EQ(messages.size(), 1u) << what;
        EXPECT_EQ(messages[0].text, c.expected.text) << what;
        EXPECT_EQ(messages[0].title, c.expected.title) << what;
        EXPECT_EQ(messages[0].icon, c.expected.icon) << what;
        // Together these checks require that no control changed and that the design record, the
        // file title and the recent list are as they were before the command.
        EXPECT_EQ(differences(before, snapshot(*w)), "") << what;
        EXPECT_EQ(record_of(*w), design) << what;
        EXPECT_EQ(w->state().file_title, title) << what;
        EXPECT_EQ(recent(), List{a}) << what;
    }
}

// After Open, Save writes straight to the opened file. There is no dialog request and no message,
// the caption and the recent list stay, and the file on disk holds the edited project name.
TEST_F(FileCommandsTest, SaveAfterOpenWritesTheOpenedFileWithoutAsking) {
    const std::string a = saved_default("a.lodrex");
    open(a);
    const std::string shown = caption();
    w->controls().txtprosjekt->setText(QStringLiteral("Renamed"));
    requests.clear();
    trigger("mnuFileItem_2");
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(caption(), shown);
    EXPECT_EQ(recent(), List{a});
    const auto d = decode_project_record(bytes_of(a));
    ASSERT_TRUE(d.ok());
    // The expected name is padded to a width of 60, matching the fixed-width name field of the
    // record.
    EXPECT_EQ(d.record.project_name, fixed_width("Renamed", 60));
}

// Save as with a bare name appends .lodrex and writes exactly kProjectRecordSize bytes. Answering
// either dialog with the pattern *.lodrex itself counts as no choice: no file, no message, and the
// caption and list are unchanged.
TEST_F(FileCommandsTest, SaveAsAddsTheExtensionAndIgnoresThePatternItself) {
    save_as(path("bridge"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("bridge.lodrex"))));
    EXPECT_EQ(caption(), "  :  " + path("bridge.lodrex"));
    EXPECT_EQ(bytes_of(path("bridge.lodrex")).size(), kProjectRecordSize);

    const std::string shown = caption();
    // Both commands get the filter pattern as the chosen name. Neither may create or read a file
    // with that literal name, nor report anything.
    save_as(path("*.lodrex"));
    open(path("*.lodrex"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(caption(), shown);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("*.lodrex"))));
    EXPECT_EQ(recent(), List{path("bridge.lodrex")});
}

// Two saves that fail, one into a folder that does not exist and one with an overlong name. Each
// reports an error and leaves the caption, the title, the recent list and the bytes of the opened
// file as they were.
TEST_F(FileCommandsTest, FailedSaveIsReportedAndTheProjectKeepsItsName) {
    const std::string a = saved_default("a.lodrex");
    open(a);
    const auto old_bytes = bytes_of(a);
    const std::string shown = caption();

    save_as(path("no-such-folder/b.lodrex"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.starts_with("Error encountered while trying to saveasfile rutine"));
    // The system's error text is part of the message, so it is searched for anywhere in the
    // message, not only at its start.
    EXPECT_NE(messages[0].text.find("No such file or directory"), std::string::npos) << messages[0].text;
    EXPECT_EQ(messages[0].icon, MessageIcon::exclamation);

    messages.clear();
    // The name is 300 characters plus the suffix, above the usual limit of 255 bytes for one file
    // name, so opening it for writing fails. This case yields two messages in a fixed order.
    save_as(path((std::string(300, 'x') + ".lodrex").c_str()));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, " cancel was pressed");
    EXPECT_TRUE(messages[1].text.starts_with("Error encountered while trying to saveasfile rutine"));

    EXPECT_EQ(caption(), shown);
    EXPECT_EQ(w->state().file_title, a);
    EXPECT_EQ(recent(), List{a});
    // a is still the file the project is named after, and the failed saves must not have touched
    // it.
    EXPECT_EQ(bytes_of(a), old_bytes);
}

// Three broken variants of a valid encoding are each opened through Open and through the second
// recent entry. Both routes must leave the design, the title and the list alone, and a later Save
// must write only to a.
TEST_F(FileCommandsTest, RefusedFilesChangeNothingWhetherOpenedOrPickedFromTheList) {
    const std::string a = saved_default("a.lodrex");
    open(a);
    w->controls().txtprosjekt->setText(QStringLiteral("Work in progress"));
    // good encodes the current design, so each bad variant differs from a readable file by exactly
    // one change.
    const auto good = encode_project_record(record_of(*w));

    struct Bad {
        const char* name;
        std::vector<std::uint8_t> bytes;
        Message expected;
    };
    auto incompatible = good;
    // Overwrites the 16-bit value at kVariableTextsOffset with 400, which the reader refuses as
    // not compatible.
    put_int16(incompatible, kVariableTextsOffset, 400);
    auto bad_type = good;
    // Writes 9 into the field named by the expected message, outside the allowed 1..5.
    put_int16(bad_type, 209, 9);
    // Keeps only the first 100 bytes of a full record, so the reader runs out of data.
    const std::vector<std::uint8_t> short_file(good.begin(), good.begin() + 100);
    const Bad bad[] = {
        {"incompatible.lodrex",
         incompatible,
         {"Input file not compatible with Lodrex Version  1.1.0", "", MessageIcon::none}},
        {"type9.lodrex",
         bad_type,
         {"Prosjektfilen kan ikke åpnes: feltet «Type forbindelse» har verdien 9, tillatt er 1..5.", "Lodrex",
          MessageIcon::exclamation}},
        {"short.lodrex", short_file, {"", "Lodrex", MessageIcon::exclamation}},
    };
    for (const Bad& b : bad) {
        const std::string p = path(b.name);
        write_bytes(p, b.bytes);
        // Put the bad file on the list as if it had been good once.
        RecentFiles(store).add_opened(p);
        // Adding a after p makes a the first entry and p the second, which is why the second menu
        // item must name p.
        RecentFiles(store).add_opened(a);
        // Rebuilds the menu from the store, which the test has just written to directly.
        w->findChild<FileCommands*>()->build_recent_menu();
        ASSERT_EQ(item_text(2), "2. " + p);

        const Snapshot before = snapshot(*w);
        const ProjectRecord design = record_of(*w);
        const List list = recent();
        // Both routes are tried on the same bad file and must end in the same unchanged state.
        for (const char* route : {"mnuFileItem_1", "mnurecentfile_2"}) {
            messages.clear();
            questions.clear();
            if (route == std::string("mnuFileItem_1")) {
                answers.push_back(p);
                trigger(route);
                ASSERT_EQ(messages.size(), 1u) << b.name << " " << route;
                // An empty expected text leaves the wording for the short file unchecked. The
                // title and the icon are still compared.
                if (!b.expected.text.empty()) {
                    EXPECT_EQ(messages[0].text, b.expected.text) << b.name;
                }
                EXPECT_EQ(messages[0].title, b.expected.title) << b.name;
                EXPECT_EQ(messages[0].icon, b.expected.icon) << b.name;
            } else {
                // From the list the same words come with the offer to take the entry off; kept here.
                replies.push_back(1);
                trigger(route);
                // The list route asks a question instead of showing a message, and the question
                // opens with the words that Open shows.
                EXPECT_TRUE(messages.empty());
                ASSERT_EQ(questions.size(), 1u) << b.name;
                EXPECT_TRUE(questions[0].text.starts_with(b.expected.text)) << questions[0].text;
            }
            EXPECT_EQ(differences(before, snapshot(*w)), "") << b.name << " " << route;
            EXPECT_EQ(record_of(*w), design) << b.name << " " << route;
            EXPECT_EQ(w->state().file_title, a) << b.name << " " << route;
            EXPECT_EQ(recent(), list) << b.name << " " << route;
            EXPECT_FALSE(w->state().loading);
        }
        // Save still goes to the project's own file, never over the refused one.
        messages.clear();
        // Save without a dialog writes to a, the project's file title. The refused file keeps its
        // bytes and a receives the edited name.
        trigger("mnuFileItem_2");
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(bytes_of(p), b.bytes) << b.name;
        EXPECT_EQ(decode_project_record(bytes_of(a)).record.project_name, fixed_width("Work in progress", 60));
    }
}

// Three files opened oldest first end up on the list newest first. The menu numbers them 1 to 3,
// item 0 becomes visible and item 4 stays hidden.
TEST_F(FileCommandsTest, RecentItemsShowTheListAndOpenTheirFiles) {
    const std::string f1 = saved_default("one.lodrex");
    const std::string f2 = saved_default("two.lodrex");
    ProjectRecord r3 = record_of(*w);
    r3.load_p = 33.0f;
    // The ampersand tests menu escaping: Qt reads & in an action text as a mnemonic marker, so the
    // item text has to double it.
    const std::string f3 = path("three & more.lodrex");
    ASSERT_FALSE(write_project_file(f3, r3));
    for (const auto& f : {f3, f2, f1}) open(f);  // newest f1
    EXPECT_EQ(recent(), (List{f1, f2, f3}));
    EXPECT_EQ(item_text(1), "1. " + f1);
    EXPECT_EQ(item_text(2), "2. " + f2);
    EXPECT_EQ(item_text(3), "3. " + QString::fromStdString(f3).replace("&", "&&").toStdString());
    EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_0"))->isVisible());
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_4"))->isVisible());

    // The third entry opens and moves to the head.
    trigger("mnurecentfile_3");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(caption(), "  :  " + f3);
    // Load 33 was written only to f3, so seeing it proves that f3's contents were loaded.
    EXPECT_EQ(w->state().load_p, 33.0f);
    EXPECT_EQ(w->controls().Txt_last->text(), QStringLiteral("33.0"));
    EXPECT_EQ(recent(), (List{f3, f1, f2}));
    EXPECT_EQ(item_text(1), "1. " + QString::fromStdString(f3).replace("&", "&&").toStdString());

    // The entry of the open file is read again from disk; the order stays.
    r3.load_p = 44.0f;
    ASSERT_FALSE(write_project_file(f3, r3));
    // Picking the head entry, the file already open, reads it again: the new load 44 arrives,
    // unlike Open's already-open refusal, and the order of the list stays the same.
    trigger("mnurecentfile_1");
    EXPECT_EQ(w->state().load_p, 44.0f);
    EXPECT_EQ(recent(), (List{f3, f1, f2}));
}

// With an empty store, all recent items 0 to 4 are hidden. After four stored paths, a newly
// started window shows them numbered in store order.
TEST_F(FileCommandsTest, StoredListIsShownAtStartAndAnEmptyOneShowsNothing) {
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_0"))->isVisible());
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_%1").arg(k))->isVisible()) << k;

    // Each add_saved puts its path at the head, so adding 4, 3, 2, 1 leaves 1 first and 4 last.
    for (const char* f : {"/p/4.lodrex", "/p/3.lodrex", "/p/2.lodrex", "/p/1.lodrex"}) RecentFiles(store).add_saved(f);
    // A new window is started so that it reads the list from the store when it starts.
    w = started_window();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(item_text(k), std::to_string(k) + ". /p/" + std::to_string(k) + ".lodrex");
        EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mnurecentfile_%1").arg(k))->isVisible()) << k;
    }
}

TEST_F(FileCommandsTest, FileNamedAtStartOpens) {
    ProjectRecord r = record_of(*w);
    r.language = "Eng";
    r.load_p = -12.0f;
    const std::string f = path("start.lodrex");
    ASSERT_FALSE(write_project_file(f, r));
    // A true result means the file was opened. The English language and the checked Opt_strekk
    // come from the file's record.
    EXPECT_TRUE(open_file_at_start(*w, f));
    EXPECT_EQ(caption(), "  :  " + f);
    EXPECT_EQ(w->state().language, Language::eng);
    EXPECT_TRUE(w->controls().Opt_strekk->isChecked());
    EXPECT_EQ(recent(), List{f});

    // A missing file is reported with Open's wording, and the project that is already open keeps
    // its caption.
    EXPECT_FALSE(open_file_at_start(*w, path("missing.lodrex")));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Cannot find file : -" + path("missing.lodrex"));
    EXPECT_EQ(caption(), "  :  " + f);

    // A window without installed file commands has nothing to open with, so the call returns
    // false.
    MainWindow bare;  // no file commands installed: nothing to open with
    EXPECT_FALSE(open_file_at_start(bare, f));
}

// A pipe, a device or a folder as the project: refused at once with a message naming the path,
// by Open, by the recent list and at start-up; nothing changes and nothing waits.
TEST_F(FileCommandsTest, AnythingButARegularFileIsRefusedWithoutWaiting) {
    const std::string a = saved_default("a.lodrex");
    open(a);
    const std::string pipe = path("pipe.lodrex");
    // mkfifo returns 0 on success. Opening a FIFO for reading blocks until a writer appears, which
    // is the wait the refusal must avoid.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    ::alarm(30);  // a reader that waits fails the test instead of hanging it
    // path("") serves as the folder case, and /dev/zero is the device.
    for (const std::string& p : {pipe, std::string("/dev/zero"), path("")}) {
        RecentFiles(store).add_opened(p);
        RecentFiles(store).add_opened(a);
        w->findChild<FileCommands*>()->build_recent_menu();
        const Snapshot before = snapshot(*w);
        const List list = recent();
        // Route 0 is Open, route 1 is the second recent entry answered with Keep, and route 2 is
        // opening at start-up.
        for (int route = 0; route < 3; ++route) {
            messages.clear();
            questions.clear();
            if (route == 0) open(p);
            if (route == 1) {
                replies.push_back(1);  // keep it on the list
                trigger("mnurecentfile_2");
            }
            if (route == 2) {
                EXPECT_FALSE(open_file_at_start(*w, p));
            }
            // The recent list asks whether to keep the entry; the others tell.
            const auto& told = route == 1 ? questions.size() : messages.size();
            ASSERT_EQ(told, 1u) << p << " " << route;
            const std::string text = route == 1 ? questions[0].text : messages[0].text;
            // rfind searching from position 0 returns 0 only when the text starts with the prefix,
            // so this works as a starts-with check.
            EXPECT_EQ(text.rfind("Kan ikke \xC3\xA5pne " + p + ": det er ", 0), 0u) << text;
            EXPECT_EQ(differences(before, snapshot(*w)), "") << p << " " << route;
            EXPECT_EQ(w->state().file_title, a);
            // The recent list is compared only for Open and the recent-menu route.
            if (route < 2) {
                EXPECT_EQ(recent(), list) << p << " " << route;
            }
        }
    }
    ::alarm(0);
}

// A file opened and saved again keeps its texts byte for byte: leading blanks, the five bytes
// Windows-1252 leaves undefined, control characters.
TEST_F(FileCommandsTest, TextsOfAnOpenedFileSaveBackByteForByte) {
    // Puts raw bytes into the name field at offset 5 and the id field at offset 65, each 60 wide,
    // so the compared range is 5 + 60 + 60 = 125.
    auto bytes = encode_project_record(record_of(*w));
    // The embedded NUL is added as std::string(1, '\0') because a \0 inside the literal would end
    // the C string there.
    const std::string name = std::string("  Hall \x81\x8D\x8F\x90\x9D \x80\xE6\t") + std::string(1, '\0') + "x";
    const std::string id = "   \x01Node\x7F\x9F";
    std::copy(name.begin(), name.end(), bytes.begin() + 5);
    std::copy(id.begin(), id.end(), bytes.begin() + 65);
    const std::string p = path("texts.lodrex");
    write_bytes(p, bytes);
    open(p);
    // messages[0] is read only when the assertion fails, and then messages is not empty.
    ASSERT_TRUE(messages.empty()) << messages[0].text;
    // On screen only the leading blanks and plain letters are checked. The exact bytes are checked
    // after the save.
    EXPECT_TRUE(w->controls().txtprosjekt->text().startsWith(QStringLiteral("  Hall ")));
    EXPECT_TRUE(w->controls().txtid->text().startsWith(QStringLiteral("   \x01Node")));
    trigger("mnuFileItem_2");
    EXPECT_TRUE(messages.empty());
    const auto saved = bytes_of(p);
    ASSERT_EQ(saved.size(), kProjectRecordSize);
    EXPECT_EQ(std::vector<std::uint8_t>(saved.begin() + 5, saved.begin() + 125),
              std::vector<std::uint8_t>(bytes.begin() + 5, bytes.begin() + 125));
}

// The real dialogs honour the request: answered by the engineer's keystrokes, not by the seam.
TEST_F(FileCommandsTest, QtDialogsTakeTheirSettingsFromTheRequest) {
    // An empty setting leaves the real QFileDialog in use, which the checks on the live dialog
    // below need.
    set_file_dialog({});
    const std::string a = saved_default("a.lodrex");
    open_file_at_start(*w, a);  // the dialogs now start in the temporary folder
    struct Seen {
        QString title, directory, suffix;
        QStringList filters;
        QFileDialog::AcceptMode mode{};
        bool confirms_overwrite = false;
    };
    // A zero-delay timer fires once the modal dialog's event loop is running. It records the
    // dialog's settings, then rejects on empty text or selects the typed name and accepts.
    const auto answer = [](Seen& seen, const QString& typed) {
        QTimer::singleShot(0, [&seen, typed] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "no file dialog";
                // Closes any other modal widget so that the test does not block on it.
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            seen = {d->windowTitle(),   d->directory().absolutePath(),
                    d->defaultSuffix(), d->nameFilters(),
                    d->acceptMode(),    !d->testOption(QFileDialog::DontConfirmOverwrite)};
            if (typed.isEmpty()) {
                d->reject();
            } else {
                d->selectFile(typed);
                QMetaObject::invokeMethod(d, "accept");  // as the Save button does
            }
        });
    };
    Seen save;
    answer(save, QStringLiteral("typed"));
    trigger("mnuFileItem_3");
    EXPECT_EQ(save.title, QStringLiteral("Save As"));
    EXPECT_EQ(save.mode, QFileDialog::AcceptSave);
    EXPECT_TRUE(save.confirms_overwrite);
    EXPECT_EQ(save.directory, dir.path());
    EXPECT_EQ(save.suffix, QStringLiteral("lodrex"));
    EXPECT_EQ(save.filters, QStringList{QStringLiteral("*.lodrex")});
    EXPECT_TRUE(messages.empty());
    // The default suffix is appended, so typed becomes typed.lodrex.
    EXPECT_EQ(caption(), "  :  " + path("typed.lodrex"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("typed.lodrex"))));

    Seen open;
    answer(open, QString());
    trigger("mnuFileItem_1");
    EXPECT_EQ(open.title, QStringLiteral("Open"));
    EXPECT_EQ(open.mode, QFileDialog::AcceptOpen);
    ASSERT_EQ(messages.size(), 1u);
    // The window starts in Norwegian, so the cancel notice is the Norwegian one.
    EXPECT_EQ(messages[0].text, "Avbryt ble trykket");
}

// A recent file that is gone, cannot be read or is refused: said in the window's language with the
// offer to take it off the list; the design, the file, the caption and (when kept) the list stay.
TEST_F(FileCommandsTest, RecentFileThatCannotBeUsedIsNamedAndMayLeaveTheList) {
    // Four recent entries that cannot be used are tried in both languages. Each is first kept and
    // then removed, every round in a freshly started window with a edited in progress.
    const std::string a = saved_default("a.lodrex");
    const std::string gone = path("gone.lodrex");
    const std::string folder = path("folder.lodrex");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string refused = path("refused.lodrex");
    ProjectRecord bad = record_of(*w);
    bad.load_duration_class = 9;
    write_bytes(refused, encode_project_record(bad));
    const std::string wrong_bolt = path("bolt.lodrex");
    bad = record_of(*w);
    // bolt_index is zero-based: 8 is reported as entry 9 on a list of 8 entries, one past the end.
    bad.bolt_index = 8;
    write_bytes(wrong_bolt, encode_project_record(bad));
    struct Case {
        std::string file;
        std::string nor, eng;  // how the message begins
    };
    const Case cases[] = {
        {gone, "Følgende fil finnes ikke : -" + gone, "Cannot find file : -" + gone},
        {folder, "Kan ikke \xC3\xA5pne " + folder + ": det er en mappe, ikke en prosjektfil.",
         "Cannot open " + folder + ": it is a folder, not a project file."},
        {refused, "Prosjektfilen kan ikke åpnes: feltet «Lastvarighetsklasse» har verdien 9, tillatt er 1..5.",
         "The project file cannot be opened: the field \"Load-duration class\" holds 9, allowed is 1..5."},
        {wrong_bolt, "Prosjektfilen kan ikke åpnes: feltet «Boltedata» har valg nr. 9, listen har 8 valg.",
         "The project file cannot be opened: the field \"Bolt data\" holds entry 9, the list has 8 entries."},
    };
    for (const Case& c : cases) {
        for (Language language : {Language::nor, Language::eng}) {
            for (const int reply : {1, 0}) {  // keep, then remove
                SCOPED_TRACE(c.file + " " + language + (reply ? " keep" : " remove"));
                // Empties the store so that each round starts with only the bad file listed.
                for (const auto& entry : recent()) RecentFiles(store).remove(entry);
                RecentFiles(store).add_saved(c.file);
                // The new window reads the store. Opening a then puts a first and the bad file
                // second, the entry triggered below.
                w = started_window();
                open(a);  // a first, the bad file second
                w->state().language = language;
                w->recalculate();
                // An edited project name stands for unsaved work that the failing open must not
                // lose.
                w->controls().txtprosjekt->setText(QStringLiteral("Work in progress"));
                ASSERT_EQ(recent()[1], c.file);
                const Snapshot before = snapshot(*w);
                const ProjectRecord design = record_of(*w);
                const List list = recent();
                questions.clear();
                messages.clear();
                replies.push_back(reply);
                trigger("mnurecentfile_2");
                EXPECT_TRUE(messages.empty());
                ASSERT_EQ(questions.size(), 1u);
                const Question& q = questions[0];
                const bool eng = language == Language::eng;
                EXPECT_TRUE(q.text.starts_with(eng ? c.eng : c.nor)) << q.text;
                EXPECT_TRUE(q.text.ends_with(eng ? "\n\nRemove it from the list of recent files?"
                                                 : "\n\nFjerne den fra listen over siste filer?"))
                    << q.text;
                EXPECT_EQ(q.title, eng ? "Open file" : "Åpne fil");
                EXPECT_EQ(q.answers, (eng ? List{"Remove", "Keep"} : List{"Fjern", "Behold"}));
                // Removing the entry changes the recent menu, so the whole-window snapshot is
                // compared only when the entry is kept.
                if (reply == 1) {
                    EXPECT_EQ(differences(before, snapshot(*w)), "");
                }
                EXPECT_EQ(record_of(*w), design);
                EXPECT_EQ(w->state().file_title, a);
                EXPECT_EQ(caption(), "  :  " + a);
                if (reply == 1) {
                    EXPECT_EQ(recent(), list);
                } else {
                    const List now = recent();
                    EXPECT_EQ(std::count(now.begin(), now.end(), c.file), 0);
                    // No menu item from 1 to 4 may still name the removed file.
                    for (int k = 1; k <= 4; ++k) EXPECT_EQ(item_text(k).find(c.file), std::string::npos) << k;
                }
                w->controls().txtprosjekt->setText(QStringLiteral("Prosjekt 1"));
                // Save still goes to the project's own file.
                trigger("mnuFileItem_2");
                // Load-duration class 1 in a shows that the 9 from the refused file never reached
                // the design.
                EXPECT_EQ(decode_project_record(bytes_of(a)).record.load_duration_class, 1);
            }
        }
    }
}

// The caption marks unsaved changes; a language switch is none, going back to what was saved is none.
TEST(QtSettingsStoreTest, RecentFilesLandInTheLodrexSettingsUnderRecentFiles) {
    // Recent files are stored under the organisation and application name Lodrex, in the group
    // Recent Files, with keys RecentFile1 onward, newest first. A key that is not used reads as
    // empty text.
    const QString folder = settings_folder();
    QtSettingsStore store;
    RecentFiles(store).add_saved("/home/kari/bru.lodrex");
    RecentFiles(store).add_saved("/home/kari/tak.lodrex");

    // A separate QSettings with the same names reads the values back, checking the file location
    // and key layout and not only a round trip through the store.
    QSettings direct(QStringLiteral("Lodrex"), QStringLiteral("Lodrex"));
    EXPECT_TRUE(direct.fileName().startsWith(folder)) << direct.fileName().toStdString();
    EXPECT_EQ(direct.value("Recent Files/RecentFile1").toString(), QStringLiteral("/home/kari/tak.lodrex"));
    EXPECT_EQ(direct.value("Recent Files/RecentFile2").toString(), QStringLiteral("/home/kari/bru.lodrex"));
    EXPECT_EQ(QtSettingsStore().get_text("Recent Files", "RecentFile3"), "");
}

}  // namespace
}  // namespace lodrex
