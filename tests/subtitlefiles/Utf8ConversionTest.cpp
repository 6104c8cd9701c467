#include "subtitlefiles/Utf8Conversion.h"

#include <QString>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace lorvent;

namespace {

// A cue of `text` as a subtitle file holds it: Windows line endings, in `encoding`.
std::string Cue(const QString& text, const char* encoding) {
    QStringEncoder encoder(encoding);
    const QByteArray bytes =
        encoder.encode("1\r\n00:00:01,000 --> 00:00:02,500\r\n" + text + "\r\n\r\n");
    return bytes.toStdString();
}

std::string Utf8Cue(const QString& text) {
    return Cue(text, "UTF-8");
}

} // namespace

// Subtitles as they come from Windows, each in the code page of its language.
TEST(Utf8ConversionTest, EachLanguagesCodePageBecomesUtf8) {
    struct Case {
        const char* language;
        QString text;
        const char* encoding;
    };
    const Case cases[] = {
        {"HRV", QString::fromUtf8("Čuvaj se, Đuro! Šećer i žeđ."), "windows-1250"},
        {"POL", QString::fromUtf8("Zażółć gęślą jaźń."), "windows-1250"},
        {"CZE", QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy."), "windows-1250"},
        {"RUS", QString::fromUtf8("Съешь же ещё этих мягких французских булок."), "windows-1251"},
        {"UKR", QString::fromUtf8("Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!"),
         "windows-1251"},
        {"GER", QString::fromUtf8("Größe, Übermaß und Äpfel."), "windows-1252"},
        {"GRE", QString::fromUtf8("Ξεσκεπάζω την ψυχοφθόρα βδελυγμία."), "windows-1253"},
        {"TUR", QString::fromUtf8("Pijamalı hasta yağız şoföre çabucak güvendi."), "windows-1254"},
        {"HEB", QString::fromUtf8("דג סקרן שט בים מאוכזב ולפתע מצא חברה."), "windows-1255"},
        {"ARA", QString::fromUtf8("نص حكيم له سر قاطع وذو شأن عظيم."), "windows-1256"},
        {"CHI", QString::fromUtf8("我能吞下玻璃而不伤身体。"), "GB18030"},
        {"ZHT", QString::fromUtf8("我能吞下玻璃而不傷身體。"), "Big5"},
        {"JPN", QString::fromUtf8("いろはにほへと ちりぬるを わかよたれそ つねならむ。"),
         "Shift_JIS"},
        {"KOR", QString::fromUtf8("다람쥐 헌 쳇바퀴에 타고파."), "EUC-KR"},
    };
    for (const Case& c : cases) {
        const Utf8Text converted = ConvertToUtf8(Cue(c.text, c.encoding), c.language);
        EXPECT_EQ(converted.bytes, Utf8Cue(c.text)) << c.language;
        EXPECT_EQ(converted.from, c.encoding) << c.language;
    }
}

// Central European subtitles come in windows-1250 or in ISO-8859-2, which give some bytes
// other letters: the bytes that only one of them reads as letters of the language decide
// (ISO-8859-2 has no characters at 0x80-0x9F, where windows-1250 keeps Š, Ś, Ť, Ž, Ź and
// quotes), and the language breaks a tie (0xB9 is Polish "ą" in windows-1250, Czech "š" in
// ISO-8859-2).
TEST(Utf8ConversionTest, Iso8859_2IsToldFromWindows1250) {
    constexpr const char* Windows = "windows-1250";
    constexpr const char* Iso = "ISO-8859-2";
    struct Case {
        const char* language;
        const char* line;
        const char* encoding;
        // What the text is taken to be in; the same as `encoding` unless both read it alike.
        const char* from = nullptr;
    };
    const Case cases[] = {
        {"POL", "Nie wiem, dokąd ją zabrał. Może ktoś coś widział?", Windows},
        {"POL", "Nie wiem, dokąd ją zabrał. Może ktoś coś widział?", Iso},
        {"POL", "Źle się czuję, zostań ze mną.", Windows},
        {"POL", "Źle się czuję, zostań ze mną.", Iso},
        {"POL", "Dokąd tak pędzą?", Windows},
        {"POL", "Dokąd tak pędzą?", Iso},
        {"POL", "Weź to, proszę.", Iso},
        {"CZE", "Šťastnou cestu! Žádné další řeči.", Windows},
        {"CZE", "Šťastnou cestu! Žádné další řeči.", Iso},
        {"CZE", "Ještě není hotovo, to víš.", Windows},
        {"CZE", "Ještě není hotovo, to víš.", Iso},
        // Letters both read alike: the language's first code page.
        {"CES", "Počkej, neřekl jsem, kde to je.", Iso, Windows},
        {"SLO", "Ľudia sa na to pýtajú každý deň.", Windows},
        {"SLO", "Ľudia sa na to pýtajú každý deň.", Iso},
        {"SLK", "Môžeš mi povedať, čo sa stalo v piatok?", Windows},
        {"SLK", "Môžeš mi povedať, čo sa stalo v piatok?", Iso},
        {"SLV", "Že spet zamujaš? Šef bo jezen.", Windows},
        {"SLV", "Že spet zamujaš? Šef bo jezen.", Iso},
        {"HRV", "Što se događa? Žena je već otišla.", Windows},
        {"HRV", "Što se događa? Žena je već otišla.", Iso},
        {"HRV", "Čekaj me ispred škole, u šest.", Iso},
        {"HUN", "„Ő az, akit kerestünk” – mondta a rendőr.", Windows},
        {"HUN", "Köszönöm, de már túl késő.", Iso, Windows},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        const Utf8Text converted = ConvertToUtf8(Cue(line, c.encoding), c.language);
        EXPECT_EQ(converted.bytes, Utf8Cue(line)) << c.language << " " << c.encoding;
        EXPECT_EQ(converted.from, c.from ? c.from : c.encoding) << c.language << " " << c.line;
    }
}

TEST(Utf8ConversionTest, AByteOrderMarkDecidesAndUtf8StaysAsItIs) {
    const QString text = QString::fromUtf8("Čuvaj se!");
    const std::string utf8 = Utf8Cue(text);
    struct Case {
        const char* what;
        std::string bytes;
        std::string expected;
        const char* from;
    };
    const Case cases[] = {
        {"UTF-8", utf8, utf8, "UTF-8"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, "\xEF\xBB\xBF" + utf8, "UTF-8"},
        {"UTF-16LE", "\xFF\xFE" + Cue(text, "UTF-16LE"), utf8, "UTF-16LE"},
        {"UTF-16BE", "\xFE\xFF" + Cue(text, "UTF-16BE"), utf8, "UTF-16BE"},
        {"UTF-32LE", std::string("\xFF\xFE\0\0", 4) + Cue(text, "UTF-32LE"), utf8, "UTF-32LE"},
        {"plain ASCII", "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n", "UTF-8"},
        // Unix line endings stay Unix line endings.
        {"code page, LF",
         "Gr\xF6\xDF"
         "e\n",
         "Gr\xC3\xB6\xC3\x9F"
         "e\n",
         "windows-1252"},
    };
    for (const Case& c : cases) {
        const Utf8Text converted = ConvertToUtf8(c.bytes, "GER");
        EXPECT_EQ(converted.bytes, c.expected) << c.what;
        EXPECT_EQ(converted.from, c.from) << c.what;
    }
}

// Russian in its code page, for a language without a usual one: the detector tells.
TEST(Utf8ConversionTest, WithoutAUsualCodePageTheDetectorDecides) {
    const QString text = QString::fromUtf8(
        "Съешь же ещё этих мягких французских булок, да выпей чаю. В чащах юга жил бы "
        "цитрус? Да, но фальшивый экземпляр!");
    const Utf8Text converted = ConvertToUtf8(Cue(text, "windows-1251"), "XXX");
    EXPECT_EQ(converted.bytes, Utf8Cue(text));
    EXPECT_EQ(QString::fromStdString(converted.from).toLower(), "windows-1251");
}

// What no decoding reads without a control or a replacement character is written as it came.
TEST(Utf8ConversionTest, BytesNoEncodingFitsStayAsTheyCame) {
    const std::string cases[] = {
        // Bytes windows-1250 has no character for, where Croatian is told.
        std::string("\x81\x83\x88\x90\x98 \x81\x83\x88", 9),
        // UTF-8 cut in the middle of a character, then bytes no code page of Greek holds.
        std::string("\xC4\x8C\xC4 \xAA\xD2\xFF", 7),
    };
    const char* languages[] = {"HRV", "GRE"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Utf8Text converted = ConvertToUtf8(cases[i], languages[i]);
        EXPECT_EQ(converted.bytes, cases[i]) << i;
        EXPECT_EQ(converted.from, "") << i;
    }
}

// Subtitles joined from a UTF-8 file and an older one: the UTF-8 lines stay, the others are
// converted from their language's code page.
TEST(Utf8ConversionTest, UnicodeLinesStayAndTheOthersAreConverted) {
    const QString first = QString::fromUtf8("Čuvaj se!");
    const QString second = QString::fromUtf8("Šećer i žeđ.");
    const std::string mixed = Utf8Cue(first) + Cue(second, "windows-1250");
    const Utf8Text converted = ConvertToUtf8(mixed, "HRV");
    EXPECT_EQ(converted.bytes, Utf8Cue(first) + Utf8Cue(second));
    EXPECT_EQ(converted.from, "windows-1250");
}
