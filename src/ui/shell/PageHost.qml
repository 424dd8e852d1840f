import QtQuick
import Tirvanel.App
import Tirvanel.Kit
import Tirvanel.Home
import Tirvanel.Study
import Tirvanel.Game
import Tirvanel.Reading
import Tirvanel.Settings

// The page stack of the current location: every page of the matched path
// stays alive (so going back keeps its state); the last one is shown.
Item {
    id: host

    objectName: "page-host"

    Repeater {
        model: Router.pages
        delegate: Loader {
            id: page

            required property int index
            required property string name
            required property string location
            required property var params
            required property list<string> extra

            objectName: "page-" + name
            anchors.fill: parent
            visible: index === Router.pages.count - 1
            focus: visible
            sourceComponent: {
                switch (name) {
                case "home": return homeScreen
                case "kit": return kitGallery
                case "study": return studyScreen
                case "game": return gameScreen
                case "wordReview": return reviewScreen
                case "reading": return readingHome
                case "vowels": return vowelTable
                case "stage":
                case "review": return decodeGame
                case "settings": return settingsScreen
                case "about": return aboutScreen
                case "error": return errorPage
                default: return placeholder
                }
            }

            Component {
                id: homeScreen
                // Home, with the one-time reminder invitation over it.
                ReminderPrompt {
                    HomeScreen {
                        anchors.fill: parent
                        focus: true
                    }
                }
            }
            Component {
                id: settingsScreen
                SettingsScreen {}
            }
            Component {
                id: aboutScreen
                AboutScreen {}
            }
            Component {
                id: kitGallery
                KitGallery {}
            }
            Component {
                id: studyScreen
                StudyScreen {
                    passageId: page.params.passageId
                }
            }
            Component {
                id: gameScreen
                GameScreen {
                    passageId: page.params.passageId
                    tapped: page.extra
                }
            }
            Component {
                id: reviewScreen
                ReviewScreen {}
            }
            Component {
                id: readingHome
                ReadingHomeScreen {}
            }
            Component {
                id: vowelTable
                VowelTableScreen {}
            }
            Component {
                id: decodeGame
                // A review is the practice of stage 0 over one text's words.
                DecodeGameScreen {
                    stage: page.name === "stage" ? page.params.n : 0
                    textSlug: page.name === "review" ? page.params.text : ""
                }
            }
            Component {
                id: errorPage
                ErrorPage {
                    location: page.location
                }
            }
            Component {
                id: placeholder
                PlaceholderPage {
                    routeName: page.name
                    location: page.location
                    params: page.params
                }
            }
        }
    }
}
