import QtQuick
import QtTest
import Tirvanel.App
import Tirvanel.Home

// The journey of a text over nodes as the home screen's model gives them: a
// finished reading node, a finished passage, the current passage and a
// locked one under a new section. 400 wide.
Item {
    id: root

    width: 420
    height: 860

    Component {
        id: journeyComponent

        Item {
            property bool rightToLeft: true
            property string textId: "tx_bereishis_5752"
            property int current: 2
            readonly property JourneyPath path: path
            readonly property ListModel nodes: nodes

            width: 400
            height: 860
            LayoutMirroring.enabled: rightToLeft
            LayoutMirroring.childrenInherit: true

            ListModel {
                id: nodes

                ListElement {
                    number: 0
                    passageId: ""
                    glyph: "אָ"
                    reviewSlug: ""
                    nodeState: "done"
                    stars: 2
                    points: 40
                    sectionTitle: "Reading"
                    key: "node-reading"
                    label: "אָ"
                }
                ListElement {
                    number: 1
                    passageId: "bereishis-5752/01"
                    glyph: ""
                    reviewSlug: ""
                    nodeState: "done"
                    stars: 3
                    points: 110
                    sectionTitle: "Section 1"
                    key: "node-bereishis-5752/01"
                    label: "1"
                }
                ListElement {
                    number: 2
                    passageId: "bereishis-5752/02"
                    glyph: ""
                    reviewSlug: ""
                    nodeState: "current"
                    stars: 0
                    points: 0
                    sectionTitle: ""
                    key: "node-bereishis-5752/02"
                    label: "2"
                }
                ListElement {
                    number: 3
                    passageId: "bereishis-5752/03"
                    glyph: ""
                    reviewSlug: ""
                    nodeState: "locked"
                    stars: 0
                    points: 0
                    sectionTitle: "Section 2"
                    key: "node-bereishis-5752/03"
                    label: "3"
                }
            }

            JourneyPath {
                id: path

                width: 400
                model: nodes
                textId: parent.textId
                ctaLabel: "Continue"
                currentIndex: parent.current
                lastDone: 1
            }
        }
    }

    SignalSpy {
        id: opened

        signalName: "open"
    }

    TestCase {
        id: testCase

        name: "Journey"
        when: windowShown
        visible: true

        readonly property list<string> keys: ["node-reading", "node-bereishis-5752/01", "node-bereishis-5752/02", "node-bereishis-5752/03"]

        function make(rightToLeft: bool): JourneyPath {
            const holder = createTemporaryObject(journeyComponent, root, {
                rightToLeft: rightToLeft
            });
            verify(holder);
            opened.clear();
            opened.target = holder.path;
            return holder.path;
        }

        function centreX(item: Item): real {
            return item.mapToItem(item.parent, item.width / 2, 0).x;
        }

        function test_nodesDrawTheirStates() {
            const path = make(true);
            compare(path.objectName, "path-tx_bereishis_5752");
            // Dividers add 64 above nodes 0, 1 and 3; the current node is 88.
            compare(path.implicitHeight, 612 + 76 + 80);
            let above = -1;
            for (let i = 0; i < keys.length; ++i) {
                const node = findChild(path, keys[i]);
                verify(node, keys[i]);
                verify(node.y > above, keys[i] + " lies below the one before");
                above = node.y;
                compare(node.Accessible.role, Accessible.Button);
                compare(node.Accessible.name, ["אָ", "1", "2", "3"][i]);
                compare(node.width, i === 2 ? 88 : 76);
                compare(findChild(node, "node-lock") !== null, i === 3, keys[i] + " lock");
                compare(findChild(node, "node-halo") !== null, i === 2, keys[i] + " halo");
                compare(findChild(node, "node-stars") !== null, i < 2, keys[i] + " stars");
            }
            compare(findChild(path, "divider-0").title, "Reading");
            compare(findChild(path, "divider-1").title, "Section 1");
            verify(!findChild(path, "divider-2").visible, "no divider where the section goes on");
            compare(findChild(path, "divider-3").title, "Section 2");
            // The divider stands 60 above its node's slot.
            compare(findChild(path, "divider-3").mapToItem(path, 0, 0).y, 612 - 60);
            const pill = findChild(path, "journey-cta");
            verify(pill.visible);
            compare(pill.Accessible.name, "Continue");
        }

        function test_finishedNodesCarryStarsAndPoints() {
            const path = make(true);
            const passage = findChild(path, "node-bereishis-5752/01");
            compare(findChild(passage, "node-stars").stars, 3);
            compare(findChild(findChild(path, "node-reading"), "node-stars").stars, 2);
            const badge = findChild(path, "badge-1");
            verify(badge && badge.visible);
            compare(findChild(badge, "badge-points").text, "110");
            compare(findChild(findChild(path, "badge-0"), "badge-points").text, "40");
            compare(findChild(path, "badge-2"), null);
            compare(findChild(path, "badge-3"), null);
            // The stars overlap the coin's lower edge; the badge sits under them.
            const stars = findChild(passage, "node-stars");
            compare(stars.mapToItem(passage, 0, 0).y, 76 - 18);
            fuzzyCompare(badge.mapToItem(passage, 0, 0).y, 76 - 18 + 36 - 16, 0.5);
            fuzzyCompare(stars.mapToItem(path, stars.width / 2, 0).x, passage.mapToItem(path, 38, 0).x, 0.5);
        }

        function test_tapsAndKeysOpenTheirNode() {
            const path = make(true);
            for (let i = 0; i < keys.length; ++i) {
                mouseClick(findChild(path, keys[i]));
                compare(opened.count, i + 1);
                compare(opened.signalArguments[i][0], i, keys[i]);
            }
            mouseClick(findChild(path, "journey-cta"));
            compare(opened.signalArguments[4][0], 2, "the pill opens the current node");

            opened.clear();
            const first = findChild(path, keys[1]);
            first.forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(opened.signalArguments[0][0], 1);
            keyClick(Qt.Key_Tab);
            verify(findChild(path, keys[2]).activeFocus, "Tab moves on to the next node");
            keyClick(Qt.Key_Return);
            compare(opened.signalArguments[1][0], 2);
        }

        function test_currentNodeFollowsTheModel() {
            const path = make(true);
            const nodes = path.parent.nodes;
            compare(path.currentNode, findChild(path, keys[2]));
            // Passage 2 finished: passage 3 becomes current.
            nodes.setProperty(2, "nodeState", "done");
            nodes.setProperty(3, "nodeState", "current");
            path.parent.current = 3;
            compare(path.currentNode, findChild(path, keys[3]));
            compare(findChild(path, keys[3]).width, 88);
            compare(findChild(path, keys[2]).width, 76);
            verify(findChild(path, "badge-2"));
            // Nothing current: no node, no pill.
            nodes.setProperty(3, "nodeState", "open");
            path.parent.current = -1;
            compare(path.currentNode, null);
            verify(!findChild(path, "journey-cta").visible);
            // Another text's nodes: the items are made anew.
            nodes.clear();
            nodes.append({ number: 1, passageId: "lech-lecha-5752/01", glyph: "", reviewSlug: "", nodeState: "current", stars: 0, points: 0, sectionTitle: "Section 1", key: "node-lech-lecha-5752/01", label: "1" });
            path.parent.current = 0;
            compare(path.currentNode, findChild(path, "node-lech-lecha-5752/01"));
            verify(path.currentNode !== null);
        }

        function test_rowsSwingFromTheReadingSide_data() {
            return [
                {
                    tag: "right to left",
                    rightToLeft: true,
                    centres: [275.2, 293.49, 241.03, 157.52],
                    pillEnd: 241.03 - 44 - 14
                },
                {
                    tag: "left to right",
                    rightToLeft: false,
                    centres: [124.8, 106.51, 158.97, 242.48],
                    pillStart: 158.97 + 44 + 14
                }
            ];
        }

        function test_rowsSwingFromTheReadingSide(data) {
            const path = make(data.rightToLeft);
            for (let i = 0; i < keys.length; ++i)
                fuzzyCompare(centreX(findChild(path, keys[i])), data.centres[i], 0.01);
            // The pill faces the current node from the middle's side.
            const pill = findChild(path, "journey-cta");
            if (data.rightToLeft)
                fuzzyCompare(pill.x + pill.width, data.pillEnd, 0.01);
            else
                fuzzyCompare(pill.x, data.pillStart, 0.01);
            compare(pill.y, 416 + 38 - 21);
        }

        function test_anotherTextShowsAtOnceWithReducedMotion() {
            verify(Theme.reduceMotion);
            const path = make(true);
            const body = findChild(path, "journey-body");
            path.parent.textId = "tx_lech_lecha_5752";
            compare(path.objectName, "path-tx_lech_lecha_5752");
            tryCompare(body, "opacity", 1, 50);
        }
    }
}
