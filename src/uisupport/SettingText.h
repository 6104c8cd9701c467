#pragma once

#include <QString>
#include <string_view>

namespace lorvent {

// A fixed setting (ServiceSettings.h) as text for the windows.
inline QString SettingText(std::string_view setting) {
    return QString::fromUtf8(setting.data(), static_cast<qsizetype>(setting.size()));
}

} // namespace lorvent
