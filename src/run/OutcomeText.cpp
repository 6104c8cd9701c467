/*
 * Builds the outcome texts of a movie report from what a download brought. Both public functions
 * put a head ("served", "no subtitle") before the tail from Afterwards, which brings its own
 * leading "; " or is empty, so the two are joined with no separator. Results that did not fit
 * appear in the tail when something was installed; a source that served nothing names them in the
 * brackets of its head instead.
 */
#include "OutcomeText.h"

#include "MovieReport.h"
#include "releases/FrameRateText.h"

#include <algorithm>

namespace lorvent {
namespace {

Phrase Results(int count) {
    return LORVENT_COUNTED_PHRASE("OutcomeText", "%n results").Counting(count, "%n result");
}

Phrase InList(std::vector<Phrase> parts, const char* separator) {
    return Phrase::Joined(std::move(parts), std::string(separator));
}

// Why results found by name did not fit the movie: "a result that ends 4 min 12 s after the
// movie", each once, in order.
std::vector<Phrase> Misfits(const DownloadResult& result) {
    std::vector<Phrase> misfits;
    // The texts already taken are kept apart as plain strings to compare with. The first of equal
    // ones holds its place: "a", "b", "a" gives the phrases for "a" and "b".
    std::vector<std::string> seen;
    for (const std::string& misfit : result.misfits) {
        if (std::find(seen.begin(), seen.end(), misfit) != seen.end())
            continue;
        seen.push_back(misfit);
        //: %1 is how the result misfits, such as "ends 4 min 12 s after the movie".
        misfits.push_back(LORVENT_PHRASE("OutcomeText", "a result that %1").With(misfit));
    }
    return misfits;
}

// What happened besides the full subtitle: "; converted to UTF-8 from windows-1250; a forced
// subtitle (foreign parts only) too". Empty when nothing did.
Phrase Afterwards(const DownloadResult& result) {
    std::vector<Phrase> parts;
    // With nothing installed, NothingServedOutcome lists the misfits itself, and adding them here
    // would tell them twice.
    if (result.installed != 0) {
        for (const Phrase& misfit : Misfits(result))
            parts.push_back(LORVENT_PHRASE("OutcomeText", "passed over %1").With(misfit));
    }
    if (result.converted)
        parts.push_back(LORVENT_PHRASE("OutcomeText", "converted from %1 to %2 frames a second")
                            .With(releases::FrameRateText(result.converted->from),
                                  releases::FrameRateText(result.converted->to)));
    // Each entry gives one part, even when nothing was changed: an empty entry means the encoding
    // stayed unknown, and "UTF-8" that there was nothing to convert.
    for (const std::string& from : result.convertedFrom) {
        if (from.empty())
            parts.push_back(
                LORVENT_PHRASE("OutcomeText", "its encoding could not be told: saved as it came"));
        else if (from == "UTF-8")
            parts.push_back(LORVENT_PHRASE("OutcomeText", "UTF-8 already"));
        else
            parts.push_back(LORVENT_PHRASE("OutcomeText", "converted to UTF-8 from %1").With(from));
    }
    if (result.forcedInstalled != 0)
        parts.push_back(
            LORVENT_PHRASE("OutcomeText", "a forced subtitle (foreign parts only) installed too"));
    // Without this return, a result with nothing to add would still end in a bare "; ".
    if (parts.empty())
        return {};
    // The inner list puts "; " between the parts and the outer one puts it in front: parts a and b
    // become "; a; b".
    return InList({std::string("; "), InList(std::move(parts), "; ")}, "");
}

} // namespace

Phrase ServedOutcome(const DownloadResult& result) {
    const Phrase served = result.byName ? LORVENT_PHRASE("OutcomeText", "served by name: %1")
                                              .With(NameMatchText(*result.byName))
                                        : LORVENT_PHRASE("OutcomeText", "served");
    return InList({served, Afterwards(result)}, "");
}

Phrase NothingServedOutcome(const DownloadResult& result) {
    std::vector<Phrase> passedOver;
    if (result.machineMadePassedOver != 0)
        passedOver.push_back(LORVENT_PHRASE("OutcomeText", "%1 made by a machine or an AI")
                                 .With(Results(result.machineMadePassedOver)));
    if (result.forcedPassedOver != 0)
        passedOver.push_back(LORVENT_PHRASE("OutcomeText", "%1 of foreign parts only")
                                 .With(Results(result.forcedPassedOver)));
    // Misfits returns a fresh vector that lives as long as the loop, so its phrases can be moved
    // out.
    for (Phrase& misfit : Misfits(result))
        passedOver.push_back(std::move(misfit));
    // With two machine-made results and one forced, this reads "no subtitle (passed over 2 results
    // made by a machine or an AI and 1 result of foreign parts only)".
    const Phrase outcome = passedOver.empty()
                               ? LORVENT_PHRASE("OutcomeText", "no subtitle")
                               : LORVENT_PHRASE("OutcomeText", "no subtitle (passed over %1)")
                                     .With(Phrase::Joined(std::move(passedOver),
                                                          LORVENT_PHRASE("OutcomeText", " and ")));
    return InList({outcome, Afterwards(result)}, "");
}

} // namespace lorvent
