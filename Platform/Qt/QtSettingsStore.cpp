#include "Platform/Qt/QtSettingsStore.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// The player's configuration folder by the XDG rules, as Qt reads them
// (its test mode gives a folder of the test's own).
QString SettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/trabolin/trabolin.conf");
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat)) {}
QtSettingsStore::~QtSettingsStore() = default;

std::optional<std::string> QtSettingsStore::Read(const std::string& key) {
    const QVariant value = settings_->value(QString::fromStdString(key));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void QtSettingsStore::Write(const std::string& key, const std::string& value) {
    settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
}

void QtSettingsStore::Flush() { settings_->sync(); }
