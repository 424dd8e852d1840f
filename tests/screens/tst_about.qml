pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Settings

// The about screen: its sections in order with their texts in both
// languages, the links handing their addresses to the opener, the version
// line shown only for a known version, and the keyboard's way to the links.
Item {
    id: root

    width: 420
    height: 860

    LayoutMirroring.enabled: SettingsNotifier.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: aboutComponent

        AboutScreen {
            width: root.width
            height: root.height
        }
    }

    SignalSpy {
        id: opened

        target: UrlOpener
        signalName: "opened"
    }

    TestCase {
        name: "About"
        when: windowShown
        visible: true

        function init() {
            SettingsNotifier.setLang("en");
            Qt.application.version = "";
            opened.clear();
        }

        function cleanupTestCase() {
            SettingsNotifier.setLang("he");
        }

        function make(): Item {
            const screen = createTemporaryObject(aboutComponent, root);
            verify(screen);
            waitForRendering(screen);
            return screen;
        }

        function item(parent: Item, key: string): Item {
            const found = findChild(parent, key);
            verify(found, key);
            return found;
        }

        function title(screen: Item, key: string): string {
            return item(item(screen, key), "about-section-title").text;
        }

        function test_1_sectionsInOrder_data() {
            return [
                {
                    tag: "en",
                    lang: "en",
                    bar: "About",
                    name: "Tirvanel",
                    tagline: "Understand Yiddish",
                    how: "How it works",
                    howText: "The sicha is divided into short passages. Each passage has two steps:",
                    study: "•&nbsp;&nbsp;<b>Study</b>: read the passage. Tap any word to see what it means right here. After every sentence you can open a translation of the whole sentence.",
                    play: "•&nbsp;&nbsp;<b>Play</b>: the same passage without translations. Choose what the words mean, and finish with a comprehension question.",
                    unlock: "Each passage you pass unlocks the next one.",
                    sicha: "The sicha",
                    sichaText: "From the talks of Shabbos Parshas Bereishis, Shabbos Mevarchim MarCheshvan 5752.",
                    translations: "About the translations",
                    rest: "Shabbos and Yom Tov",
                    privacy: "Privacy",
                    privacyText: "No ads, no sign-up, no data collection. All your progress stays on your device only.",
                    links: ["Website", "Privacy policy", "Contact us"],
                    yechi: "Yechi Adoneinu Moreinu V'Rabbeinu Melech HaMoshiach L'olam Va'ed"
                },
                {
                    tag: "he",
                    lang: "he",
                    bar: "אודות",
                    name: "טירוונל",
                    tagline: "להבין יידיש",
                    how: "איך זה עובד",
                    howText: "השיחה מחולקת לקטעים קצרים, וכל קטע נלמד בשני שלבים:",
                    study: "•&nbsp;&nbsp;<b>לימוד</b>: קוראים את הקטע. הקשה על מילה מראה מה היא אומרת כאן. אחרי כל משפט אפשר לפתוח תרגום של המשפט כולו.",
                    play: "•&nbsp;&nbsp;<b>משחק</b>: אותו קטע בלי תרגום. עונים מה פירוש המילים, ובסוף עונים על שאלת הבנה.",
                    unlock: "כל קטע שעוברים פותח את הקטע הבא.",
                    sicha: "השיחה",
                    sichaText: "משיחות ש\"פ בראשית, מבה\"ח מר־חשון ה'תשנ\"ב.",
                    translations: "על התרגומים",
                    rest: "שבת ויום טוב",
                    privacy: "פרטיות",
                    privacyText: "בלי פרסומות, בלי הרשמה, ובלי איסוף מידע. כל ההתקדמות נשמרת במכשיר שלך בלבד.",
                    links: ["אתר", "מדיניות פרטיות", "יצירת קשר"],
                    yechi: "יחי אדוננו מורנו ורבינו מלך המשיח לעולם ועד"
                }
            ];
        }

        function test_1_sectionsInOrder(data) {
            SettingsNotifier.setLang(data.lang);
            const screen = make();
            const page = item(screen, "about-page");
            const order = ["about-name", "about-tagline", "about-intro", "about-how", "about-sicha", "about-translations", "about-rest", "about-privacy-section", "about-site", "about-privacy", "about-contact", "about-yechi", "about-credit"];
            const tops = order.map(key => item(screen, key).mapToItem(page.contentItem, 0, 0).y);
            for (let i = 1; i < tops.length; ++i)
                verify(tops[i] > tops[i - 1], order[i] + " below " + order[i - 1]);

            if (data.lang === "en")
                compare(item(screen, "about-back").Accessible.name, "Back");
            compare(item(screen, "about-name").text, data.name);
            compare(item(screen, "about-tagline").text, data.tagline);
            verify(item(screen, "about-intro").text.indexOf(data.name) >= 0, "the intro names the product");
            compare(title(screen, "about-how"), data.how);
            compare(item(item(screen, "about-how"), "about-section-text").text, data.howText);
            compare(item(screen, "about-how-study").text, data.study);
            compare(item(screen, "about-how-play").text, data.play);
            compare(item(screen, "about-how-unlock").text, data.unlock);
            compare(title(screen, "about-sicha"), data.sicha);
            compare(item(item(screen, "about-sicha"), "about-section-text").text, data.sichaText);
            compare(title(screen, "about-translations"), data.translations);
            compare(title(screen, "about-rest"), data.rest);
            compare(title(screen, "about-privacy-section"), data.privacy);
            compare(item(item(screen, "about-privacy-section"), "about-section-text").text, data.privacyText);
            compare(["about-site", "about-privacy", "about-contact"].map(key => item(screen, key).Accessible.name), data.links);
            compare(item(screen, "about-yechi").text, data.yechi);
            compare(item(screen, "about-credit").text, "The Tirvanel team");
            verify(item(item(screen, "about-how"), "about-section-title").font.bold, "headings are bold");

            // The links stand at the start side: the right in Hebrew.
            const link = item(screen, "about-site");
            const left = link.mapToItem(screen, 0, 0).x;
            if (data.lang === "he")
                verify(left + link.width > screen.width - 40, "at the right: " + left);
            else
                verify(left < 40, "at the left: " + left);
        }

        function test_2_eachLinkOpensItsAddress() {
            // Screen tests never start a browser.
            compare(UrlOpener.launches, false);
            const screen = make();
            const page = item(screen, "about-page");
            const links = [["about-site", "https://tirvanel.app"], ["about-privacy", "https://tirvanel.app/privacy/"], ["about-contact", "https://tirvanel.app/contact/"]];
            for (let i = 0; i < links.length; ++i) {
                const link = item(screen, links[i][0]);
                page.contentY = Math.max(0, link.mapToItem(page.contentItem, 0, 0).y - 100);
                waitForRendering(screen);
                mouseClick(link);
                compare(opened.count, i + 1, links[i][0]);
                compare(String(opened.signalArguments[i][0]), links[i][1]);
            }
        }

        function test_3_versionLineOnlyForAKnownVersion_data() {
            return [
                {
                    tag: "none",
                    lang: "en",
                    version: "",
                    shown: false,
                    starts: ""
                },
                {
                    tag: "en",
                    lang: "en",
                    version: "1.4.0",
                    shown: true,
                    starts: "Version 1.4.0 ("
                },
                {
                    tag: "he",
                    lang: "he",
                    version: "1.4.0",
                    shown: true,
                    starts: "גרסה 1.4.0 ("
                }
            ];
        }

        function test_3_versionLineOnlyForAKnownVersion(data) {
            SettingsNotifier.setLang(data.lang);
            const screen = make();
            const line = item(screen, "about-version");
            verify(!line.visible);
            Qt.application.version = data.version;
            compare(line.visible, data.shown);
            if (data.shown) {
                // The build number in brackets after the version.
                verify(/^.+ 1\.4\.0 \(\d+\)$/.test(line.text), line.text);
                compare(line.text.slice(0, data.starts.length), data.starts);
                compare(AppVersion.text.slice(0, 7), "1.4.0 (");
            }
            Qt.application.version = "";
            verify(!line.visible);
        }

        function test_4_keyboardReachesTheLinks() {
            const screen = make();
            const page = item(screen, "about-page");
            screen.forceActiveFocus();
            const reached = [];
            for (let i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Tab);
                reached.push(screen.Window.activeFocusItem ? screen.Window.activeFocusItem.objectName : "");
            }
            compare(reached, ["about-back", "about-site", "about-privacy", "about-contact"]);
            // The focused link was scrolled into view on the phone.
            const contact = item(screen, "about-contact");
            const top = contact.mapToItem(page, 0, 0).y;
            verify(top >= 0 && top + contact.height <= page.height, "in view: " + top);
            keyClick(Qt.Key_Return);
            compare(opened.count, 1);
            compare(String(opened.signalArguments[0][0]), "https://tirvanel.app/contact/");
        }

        function test_5_backGoesToTheSettings() {
            Router.go("/settings/about");
            const screen = make();
            mouseClick(item(screen, "about-back"));
            compare(Router.location, "/settings");
            Router.go("/");
        }
    }
}
