/*
 * Words the form in which learners enter a place of their own: name, coordinates, time zone,
 * elevation, the Israel choice and the candle lighting minutes. The methods check nothing and
 * return only a label, hint or error in the current language, so the limits they state have to
 * agree with whatever tests the input.
 */
#include "core/strings/strings.h"

// The learner's own place: the city picker's last choice and its form. The
// Hebrew texts name the ranges in words: a minus sign beside a number is
// misplaced in a right-to-left line.

namespace tirvanel {

// The ellipsis marks a choice that leads on to a form; placeTitle has the same words without it,
// as the form's heading.
QString S::cityCustom() const {
    return pick(u"מקום אחר…", u"Another place…");
}

QString S::placeTitle() const {
    return pick(u"מקום אחר", u"Another place");
}

// The English text is two literals that the compiler joins without a space, so the one after
// "longitude" must stay.
QString S::placeNote() const {
    return pick(u"זמני השבת ויום טוב יחושבו לפי קווי הרוחב והאורך ואזור הזמן של המקום.",
                u"Shabbos and Yom Tov times are worked out from the place's latitude, longitude "
                u"and time zone.");
}

QString S::placeName() const {
    return pick(u"שם המקום", u"Name of the place");
}

QString S::placeLatitude() const {
    return pick(u"קו רוחב", u"Latitude");
}

// The limit of 90 is written out again in placeLatitudeError, as 180 is in placeLongitudeHint and
// placeLongitudeError. Change each pair together, in both languages.
QString S::placeLatitudeHint() const {
    return pick(u"מעלות, עד 90: צפון חיובי, דרום שלילי", u"Degrees, north positive: -90 to 90");
}

QString S::placeLongitude() const {
    return pick(u"קו אורך", u"Longitude");
}

QString S::placeLongitudeHint() const {
    return pick(u"מעלות, עד 180: מזרח חיובי, מערב שלילי", u"Degrees, east positive: -180 to 180");
}

QString S::placeZone() const {
    return pick(u"אזור זמן", u"Time zone");
}

QString S::placeZoneSearch() const {
    return pick(u"חיפוש אזור זמן", u"Search time zones");
}

QString S::placeNoZone() const {
    return pick(u"אין אזור זמן כזה", u"No time zone matches");
}

QString S::placeElevation() const {
    return pick(u"גובה במטרים", u"Elevation in metres");
}

QString S::placeIsrael() const {
    return pick(u"בארץ ישראל", u"In the Land of Israel");
}

QString S::placeIsraelNote() const {
    return pick(u"יום טוב אחד וחול המועד של ארץ ישראל.",
                u"One day of Yom Tov, and the Chol HaMoed of Eretz Yisroel.");
}

QString S::placeCandles() const {
    return pick(u"הדלקת נרות — לפני השקיעה", u"Candle lighting — before sunset");
}

// Takes a plain count that placeCandles explains as time before sunset, so 18 reads "18 minutes"
// and means earlier, with no minus sign.
QString S::placeMinutes(int minutes) const {
    return pick(u"%1 דקות", u"%1 minutes").arg(minutes);
}

QString S::placeSave() const {
    return pick(u"שמירה", u"Save");
}

QString S::placeCancel() const {
    return pick(u"ביטול", u"Cancel");
}

QString S::placeFewer() const {
    return pick(u"פחות דקות", u"Fewer minutes");
}

QString S::placeMore() const {
    return pick(u"יותר דקות", u"More minutes");
}

QString S::placeLatitudeError() const {
    return pick(u"קו רוחב הוא מספר עד 90, חיובי או שלילי, כמו 31.77",
                u"Latitude is a number from -90 to 90, like 31.77");
}

QString S::placeLongitudeError() const {
    return pick(u"קו אורך הוא מספר עד 180, חיובי או שלילי, כמו 35.21",
                u"Longitude is a number from -180 to 180, like 35.21");
}

// The lower limit of -500 appears in Hebrew as 500 below the sea, so a new limit has to be
// reworded there, not just copied from the English.
QString S::placeElevationError() const {
    return pick(u"גובה הוא מספר מטרים: עד 500 מתחת לים ועד 9000 מעליו",
                u"Elevation is a number of metres from -500 to 9000");
}

QString S::placeNameError() const {
    return pick(u"שם של עד 60 אותיות", u"A name of up to 60 letters");
}

}  // namespace tirvanel
