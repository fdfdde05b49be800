/*
 * Parses small tile maps written out in the test and checks object positions, tile properties and
 * refusals. The file measures y from the top and the parser from the bottom, so the expected
 * numbers depend on the map's height.
 */
#include "engine/formats/TileMap.h"
#include "formats/Refusal.h"

namespace qv::test {
namespace {

std::string mapOf(const std::string& content) {
    return "<map width='9' height='4' tilewidth='10' tileheight='20'>\n" + content + "</map>";
}

TEST(TileMap, ObjectsAreMeasuredInWholePixelsFromTheBottom) {
    const auto map = parseTileMap(mapOf(R"(
        <properties><property name="Steps" value="20"/></properties>
        <tileset firstgid="5"><tile id="2"><properties><property name="Type" value="Crab"/></properties></tile></tileset>
        <objectgroup name="Elements" offsetx="1" offsety="2">
            <object gid="2147483655" x="30.9" y="20.9" height="20"/>
            <object x="-10" y="0"/>
        </objectgroup>)"));
    ASSERT_TRUE(map) << map.failure().reason;
    const auto& objects = map->objects("Elements");
    ASSERT_EQ(objects.size(), 2u);
    // Fractions are dropped before y is turned over: x is 30 + 1 = 31, and y is 80 - (20 + 2) - 20
    // = 38, the last 20 being the object's height. The second object has no height: 80 - (0 + 2) =
    // 78.
    EXPECT_EQ(objects[0].position, Vec2(31, 38));
    EXPECT_EQ(objects[1].position, Vec2(-9, 78));
    // The gid is 2^31 + 7. Without the flip bit at the top, 7 is tile 2 of the set that starts at
    // 5.
    EXPECT_EQ(map->tileProperty(objects[0].gid, "Type"), "Crab") << "a flipped tile is the same tile";
    EXPECT_EQ(map->tileProperty(objects[1].gid, "Type"), "");
    EXPECT_EQ(map->property("Steps"), "20");
}

TEST(TileMap, MalformedMapsAreRefused) {
    expectRefusals(parseTileMap,
                   {{"<plist/>", "expected <map>"},
                    {"<map width='9' height='9' tilewidth='0' tileheight='85'/>", "out of range"},
                    {"<map width='99999' height='99999' tilewidth='85' tileheight='85'/>", "out of range"},
                    {mapOf("<tileset source='a.tsx'/>"), "not inline"},
                    {mapOf("<objectgroup><object x='1e30'/></objectgroup>"), "line 2: malformed object"}});
}

} // namespace
} // namespace qv::test
