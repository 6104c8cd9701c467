#include "PathOrder.h"

#include "MoviePath.h"
#include "platform/Utf8Characters.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <unicode/ucol.h>

namespace lorvent {
namespace {

QLocale ListLocale() {
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

const QCollator& ListCollator() {
    static const QCollator collator = [] {
        QCollator made(ListLocale());
        made.setCaseSensitivity(Qt::CaseSensitive);
        made.setNumericMode(false);
        return made;
    }();
    return collator;
}

// The engine behind QCollator, set up as QCollator sets it up for ListCollator's choices,
// for the one thing QCollator cannot do: compare UTF-8 without making UTF-16 copies.
class Utf8Collator {
public:
    Utf8Collator() {
        UErrorCode status = U_ZERO_ERROR;
        m_collator = ucol_open(ListLocale().bcp47Name().replace('-', '_').toLatin1(), &status);
        ucol_setAttribute(m_collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(m_collator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
        ucol_setAttribute(m_collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(m_collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("Cannot set up the list's order: ") +
                                     u_errorName(status));
    }
    ~Utf8Collator() { ucol_close(m_collator); }
    Utf8Collator(const Utf8Collator&) = delete;
    Utf8Collator& operator=(const Utf8Collator&) = delete;

    int Compare(std::string_view left, std::string_view right) const {
        UErrorCode status = U_ZERO_ERROR;
        return ucol_strcollUTF8(m_collator, left.data(), static_cast<int32_t>(left.size()),
                                right.data(), static_cast<int32_t>(right.size()), &status);
    }

private:
    UCollator* m_collator = nullptr;
};

// How many bytes `left` and `right` share at their start, compared eight at a time.
std::size_t SharedLength(std::string_view left, std::string_view right) {
    const std::size_t length = std::min(left.size(), right.size());
    std::size_t shared = 0;
    for (std::uint64_t a = 0, b = 0; shared + 8 <= length; shared += 8) {
        std::memcpy(&a, left.data() + shared, 8);
        std::memcpy(&b, right.data() + shared, 8);
        if (a != b)
            break;
    }
    while (shared < length && left[shared] == right[shared])
        ++shared;
    return shared;
}

} // namespace

int CompareTexts(const QString& left, const QString& right) {
    return ListCollator().compare(left, right);
}

int ComparePaths(std::string_view left, std::string_view right) {
    static const Utf8Collator utf8;
    // Paths of one folder share most of their bytes. Up to the last "/" they share, they
    // are the same text and weigh the same in the order: a "/" ends every byte sequence
    // before it and joins no letter in any collation. Only what follows it is compared.
    const std::size_t cut = left.substr(0, SharedLength(left, right)).rfind('/') + 1;
    const std::string_view leftRest = left.substr(cut);
    const std::string_view rightRest = right.substr(cut);
    if (IsWellFormedUtf8(leftRest) && IsWellFormedUtf8(rightRest))
        return utf8.Compare(leftRest, rightRest);
    return CompareTexts(PathDisplayText(left), PathDisplayText(right));
}

} // namespace lorvent
