/*
 * Stores each section and key pair as a single QSettings key, reads values back as text, and syncs
 * after every write.
 */
#include "ui/qt_settings_store.h"

namespace lodrex {
namespace {

// Section "a" with key "b" becomes "a/b", which QSettings treats as key b inside group a.
QString key_in(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore() : settings_(QStringLiteral("Lodrex"), QStringLiteral("Lodrex")) {}

std::string QtSettingsStore::get_text(const std::string& section, const std::string& key) const {
    return settings_.value(key_in(section, key)).toString().toStdString();
}

void QtSettingsStore::set_text(const std::string& section, const std::string& key, const std::string& value) {
    settings_.setValue(key_in(section, key), QString::fromStdString(value));
    settings_.sync();
}

}  // namespace lodrex
