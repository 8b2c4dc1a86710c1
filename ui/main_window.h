// The main window: every input on the left, every result on the right. It holds the one design
// state and its spacing table; each input handler writes into the state and calls recalculate(),
// which runs the calculation pass and brings every label, colour and drawing up to date.
#pragma once

#include <QMainWindow>
#include <optional>
#include <string>
#include <utility>

#include "files/project_record.h"
#include "spacing/spacing_table.h"
#include "model/design_state.h"
#include "ui/main_window_controls.h"

class QLineEdit;
class QUndoStack;

namespace lodrex {

struct DesignField;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The start-up sequence: defaults, show, drawing scales, the system's decimal separator,
    // captions, the first recalculation, focus to the project name.
    void start();

    // Captions, the calculation pass, and every label, colour, visibility and drawing.
    void recalculate();

    // Sets every input control from the design state, with `loading` set meanwhile so no
    // handler runs. Used after the defaults and after a project file has been read.
    void show_inputs();

    DesignState& state() { return s_; }
    const DesignState& state() const { return s_; }
    const SpacingTable& spacing_table() const { return table_; }
    const MainControls& controls() const { return c_; }

    // The system writes numbers with a decimal comma (decided once at start-up).
    bool decimal_comma() const { return decimal_comma_; }
    // Text placed before "  :  " in the captions that file commands and new projects set.
    std::string caption_prefix;
    // The caption of a new or opened project: caption_prefix + "  :  " + file_title.
    void set_project_caption();
    // The caption as the file commands set it, without the unsaved-changes mark.
    const std::string& project_caption() const { return caption_; }

    // What would be saved now: the design with the project texts as they stand in their boxes.
    ProjectRecord current_record() const;
    // Unsaved changes: what is on screen differs from what was last opened, saved or started
    // anew. The one place this is decided; the caption shows it with a trailing " *".
    bool has_unsaved_changes() const;
    // What is on screen is from now on what the file holds (after opening, saving, New).
    void mark_saved();
    // Undo and Redo (Edit menu) step through whole snapshots of the design. A snapshot is taken
    // after every recalculation that changed the design; opening a file, New and start-up begin
    // a fresh history.
    QUndoStack* undo_stack() const { return undo_; }
    void forget_history();

    // A new, unnamed project with the defaults, in the current language (File > New).
    void new_project();

    // The overall verdict line of the results area as it reads now (empty before any pass).
    QString verdict_text() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing with unsaved changes asks first; Cancel or a failed save keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Input handlers (main_window_inputs.cpp).
    void connect_inputs();
    void choose_connection_type(int index);
    void choose_fasteners(bool connectors);
    void choose_bolt(int row);
    void choose_bolt_count(int row);
    void choose_connector(int row);
    void choose_spacing(int row);
    void choose_sawn_class(int row);
    void choose_glulam_class(int row);
    void choose_section(int member, int row);
    void choose_sawn_timber();
    void choose_glulam();
    void choose_timber_kind(MemberKind kind);
    void choose_standard_dims(bool standard);
    void choose_shear(int member, bool doubled);
    void choose_load_direction(bool compression);
    void choose_layout_alt(int index);
    void toggle_manual_he(bool ticked);
    void choose_language(Language language);
    void show_shear_options();

    // Text boxes (main_window_text_boxes.cpp).
    void watch_text_boxes();
    bool is_number_box(QObject* o) const;
    void box_got_focus(QLineEdit* box);
    void box_lost_focus(QLineEdit* box);
    void accept_number(QLineEdit* box);
    void accept_manual_he();
    void refuse(QLineEdit* box, const std::string& message, const std::string& kept);
    bool move_on_enter(QLineEdit* box);

    // Display (main_window_display.cpp).
    void read_free_sections();
    void show_combination_check();
    void show_looked_up_values();
    void show_results();
    void show_drawings();
    void show_check_tables();
    void show_splitting_ratio();
    void show_verdict(bool complete);
    void show_caption();
    void show_connector_thickness();
    void remember_for_undo();
    friend class DesignSnapshot;

  public:
    // Puts the design of a snapshot on screen (keeping the language), as the undo stack asks.
    void restore_snapshot(const ProjectRecord& record);

  private:
    std::string fmt(double value, const char* pattern) const;
    // A field of the design in the window's pattern for it (model/design_fields.h), its value
    // from the design unless one is given (the load's magnitude). A box shows the number alone,
    // a result label with one blank after it.
    std::string box_text(const DesignField& field, std::optional<double> value = {}) const;
    std::string label_text(const DesignField& field, std::optional<double> value = {}) const;

    // Menus (main_window_menu.cpp).
    void connect_menu();
    void suggest();

    DesignState s_;
    SpacingTable table_;
    MainControls c_;
    bool decimal_comma_ = false;
    bool refocusing_ = false;  // our own focus move back to a refused box
    bool results_complete_ = false;  // the results on screen are those of the design entered
    std::string caption_;  // the window caption without the unsaved-changes mark
    ProjectRecord saved_;
    QUndoStack* undo_ = nullptr;
    ProjectRecord shown_;  // the design as the last snapshot holds it
    bool restoring_ = false;  // an undo or redo is putting a snapshot on screen      // what was last opened, saved or
                              // started anew (language left out)
    bool placed_ = false;  // moved inside the screen with the window manager's real frame
    // The language and connection type whose captions are on the controls (the captions depend
    // on nothing else); none before the first recalculation.
    std::optional<std::pair<Language, int>> captions_shown_;
};

}  // namespace lodrex
