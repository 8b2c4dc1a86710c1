// The user's settings through QSettings: organisation and application "Lodrex", one group per
// section. Every write is flushed at once, so the list survives a program that stops abruptly.
#pragma once

#include <QSettings>

#include "files/recent_files.h"

namespace lodrex {

class QtSettingsStore final : public SettingsStore {
  public:
    QtSettingsStore();

    std::string get_text(const std::string& section, const std::string& key) const override;
    void set_text(const std::string& section, const std::string& key, const std::string& value) override;

  private:
    mutable QSettings settings_;
};

}  // namespace lodrex
