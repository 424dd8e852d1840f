/*
 * Turns the command line into StartupOptions or a single UsageError. The parser first splits the
 * arguments, then each option is checked for form and converted, and the first problem found ends
 * the work. Rules that involve the finished options, such as which may not be combined, come last.
 * Nothing is opened or applied here, so a wrong command line has no effect beyond its message.
 */
#include "app/startup/startup_options.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QUrl>

namespace tirvanel {

namespace {

// Decimal digits only, as the help says: no sign, spaces or other bases.
std::optional<quint64> seedFromText(const QString& text) {
    // Twenty digits is the length of the largest 64-bit value. Some twenty-digit numbers are still
    // too large: 18446744073709551616 passes this form and fails in the conversion. A number
    // padded with zeros to 21 digits is refused here.
    static const QRegularExpression form(u"^[0-9]{1,20}$"_qs);
    if (!form.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 10);  // false past 2^64 - 1
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

}  // namespace

std::optional<QDateTime> localTimeFromText(const QString& text) {
    // Qt's ISO parser also takes a date alone, fractions of a second or a zone suffix. This form
    // rules them out, and without a suffix the result is in local time.
    static const QRegularExpression form(u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"_qs);
    if (!form.match(text).hasMatch()) {
        return std::nullopt;
    }
    const QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    // The form checks digits, not the calendar: a thirtieth of February passes it and is refused
    // here.
    return at.isValid() ? std::optional<QDateTime>(at) : std::nullopt;
}

std::variant<StartupOptions, UsageError> parseStartupOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Tirvanel: learn to read Yiddish."_qs);
    const QCommandLineOption help(QStringList{u"h"_qs, u"help"_qs}, u"Show this help."_qs);
    const QCommandLineOption bundle(u"bundle"_qs,
                                    u"Read this bundle instead of the shipped one."_qs, u"FILE"_qs);
    const QCommandLineOption profile(u"profile"_qs, u"Keep the preferences in DIR."_qs, u"DIR"_qs);
    const QCommandLineOption now(u"now"_qs, u"Start the clock at this local time."_qs,
                                 u"YYYY-MM-DDTHH:MM:SS"_qs);
    const QCommandLineOption lang(u"lang"_qs, u"Interface language for this run."_qs, u"he|en"_qs);
    const QCommandLineOption theme(u"theme"_qs, u"Theme for this run."_qs, u"light|dark|system"_qs);
    const QCommandLineOption reduceMotion(u"reduce-motion"_qs, u"Turn animations off."_qs);
    const QCommandLineOption route(u"route"_qs, u"Open this route."_qs, u"PATH"_qs);
    const QCommandLineOption size(u"size"_qs, u"Window size."_qs, u"WxH"_qs);
    const QCommandLineOption screenshot(
        u"screenshot"_qs, u"Save a PNG of the settled window to FILE and exit."_qs, u"FILE"_qs);
    const QCommandLineOption drive(
        u"drive"_qs, u"Take commands on standard input, one a line; answer each in JSON."_qs);
    const QCommandLineOption seed(u"seed"_qs, u"Seed every random generator from N."_qs, u"N"_qs);
    const QCommandLineOption site(u"site"_qs, u"Ask this site for updates (for tests)."_qs,
                                  u"URL"_qs);
    parser.addOptions({help, bundle, profile, now, lang, theme, reduceMotion, route, size,
                       screenshot, drive, seed, site});

    // parse() only reports failure, where process() would print a message and exit by itself. It
    // skips the first item, so the list must begin with the program name. An unknown option or a
    // missing value fails here.
    if (!parser.parse(arguments)) {
        return UsageError{parser.errorText()};
    }
    // Help travels as a UsageError too. It is tested before the values, so asking for help along
    // with a malformed size still shows the help.
    if (parser.isSet(help)) {
        return UsageError{parser.helpText()};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError{u"unexpected argument: "_qs + parser.positionalArguments().first()};
    }

    StartupOptions options;
    // value() gives an empty string for an option that was not given, so an explicit empty FILE or
    // DIR is the same as none, and prepareStartup uses its default.
    options.bundleFile = parser.value(bundle);
    options.profileDir = parser.value(profile);
    options.route = parser.value(route);
    options.screenshot = parser.value(screenshot);
    options.reduceMotion = parser.isSet(reduceMotion);
    options.drive = parser.isSet(drive);
    if (parser.isSet(now)) {
        options.now = localTimeFromText(parser.value(now));
        // The option was given, so an empty result can only mean that its text was refused.
        if (!options.now) {
            return UsageError{u"--now takes a local time as YYYY-MM-DDTHH:MM:SS"_qs};
        }
    }
    if (parser.isSet(seed)) {
        options.seed = seedFromText(parser.value(seed));
        if (!options.seed) {
            return UsageError{u"--seed takes a whole number from 0 to 18446744073709551615"_qs};
        }
    }
    if (parser.isSet(site)) {
        // Only the form is checked here; the update check refuses plain HTTP
        // to anywhere but this machine.
        const QUrl url(parser.value(site), QUrl::StrictMode);
        const QString scheme = url.scheme();
        if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) {
            return UsageError{u"--site takes an http:// or https:// address"_qs};
        }
        // The text is kept as typed, not as QUrl would write it back.
        options.site = parser.value(site);
    }
    if (parser.isSet(lang)) {
        const QString value = parser.value(lang);
        // Compared exactly, so HE is refused, and the conversion below receives only these two
        // names. Without the option, options.lang keeps its initial value.
        if (value != u"he" && value != u"en") {
            return UsageError{u"--lang takes he or en"_qs};
        }
        options.lang = appLangFromName(value);
    }
    if (parser.isSet(theme)) {
        const QString value = parser.value(theme);
        // As with the language, an unknown name is reported here instead of being left to the
        // conversion.
        if (value != u"light" && value != u"dark" && value != u"system") {
            return UsageError{u"--theme takes light, dark or system"_qs};
        }
        options.theme = themeModeFromName(value);
    }
    if (parser.isSet(size)) {
        // Each side has two to five digits, so 420x860 gives a width of 420 and a height of 860,
        // while 9x860 is refused. The largest side, 99999, fits an int, so toInt cannot overflow.
        static const QRegularExpression form(u"^(\\d{2,5})x(\\d{2,5})$"_qs);
        const auto match = form.match(parser.value(size));
        if (!match.hasMatch()) {
            return UsageError{u"--size takes WIDTHxHEIGHT, e.g. 420x860"_qs};
        }
        options.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    // An empty route passes, since it means that none was asked for. Whether the path matches a
    // page is not checked here.
    if (!options.route.isEmpty() && !options.route.startsWith(u'/')) {
        return UsageError{u"--route takes a path that starts with /"_qs};
    }
    // A driven run saves pictures with its shot command, and must not quit
    // after the first one.
    if (options.drive && !options.screenshot.isEmpty()) {
        return UsageError{
            u"--drive and --screenshot cannot be used together: use the shot command"_qs};
    }
    return options;
}

}  // namespace tirvanel
