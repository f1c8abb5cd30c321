/*
 * Checks the map's connecting line and its spot button by their computed values alone, with no
 * window or battle. The line gets two points and must report the centre, angle and length that
 * join them. The button gets a progress value and must choose its colour, selection and blinking
 * from it.
 */
#include <gtest/gtest.h>

#include "expedition/LineUI.h"
#include "expedition/WorldMapSpotButton.h"

using namespace Korvane;

namespace {

TEST(LineUI, IsCentredOnTheMidpointTurnedTowardsTheStartAndAsLongAsTheGap) {
    struct Case {
        Engine::Vector2 start, end, center;
        float angle, length;
    };
    // The angle points from end to start: for (30, 40) to (0, 0) it is atan2(40, 30) = 53.13
    // degrees, with length 50.
    for (const Case& c : {Case{{0, 0}, {100, 0}, {50, 0}, 180.0f, 100.0f}, Case{{0, 0}, {0, 100}, {0, 50}, -90.0f, 100.0f},
                          Case{{30, 40}, {0, 0}, {15, 20}, 53.1301f, 50.0f}}) {
        LineUI line;
        line.thickness = 7.0f;
        line.SetConnection(c.start, c.end);
        EXPECT_FLOAT_EQ(line.Center().x, c.center.x);
        EXPECT_FLOAT_EQ(line.Center().y, c.center.y);
        EXPECT_NEAR(line.AngleDegrees(), c.angle, 1e-3);
        EXPECT_FLOAT_EQ(line.Length(), c.length);
        EXPECT_FLOAT_EQ(line.thickness, 7.0f);
    }
}

TEST(WorldMapSpotButton, TheNextTargetBlinksOnATriangleWaveOfTwoSecondsAndStopsWhenSelected) {
    // The wave runs 0.01 seconds ahead, so it peaks at 0.99 and reaches zero at 1.99.
    EXPECT_NEAR(WorldMapSpotButton::BlinkValue(0.0f), 0.01f, 1e-5);
    EXPECT_NEAR(WorldMapSpotButton::BlinkValue(0.99f), 1.0f, 1e-5);
    EXPECT_NEAR(WorldMapSpotButton::BlinkValue(1.49f), 0.5f, 1e-5);
    EXPECT_NEAR(WorldMapSpotButton::BlinkValue(1.99f), 0.0f, 1e-5);
    EXPECT_NEAR(WorldMapSpotButton::BlinkValue(2.49f), 0.5f, 1e-5);

    WorldMapSpotButton button;
    button.spotType = WorldMapButtonType::Spot3;
    // Progress equal to the button's spot means next target, higher means completed, lower means
    // locked.
    button.SetDefaultLook(3);
    EXPECT_TRUE(button.IsBlinking());
    EXPECT_EQ(button.SelectionColor(), WorldMapSpotButton::_nextArea);
    button.SetSelectedLook(3);
    EXPECT_FALSE(button.IsBlinking());
    EXPECT_EQ(button.Selection(), 1.0f);
    EXPECT_EQ(button.SelectionColor(), WorldMapSpotButton::_nextAreaSelect);
    button.SetDefaultLook(5); // completed
    EXPECT_EQ(button.SelectionColor(), WorldMapSpotButton::_clearArea);
    EXPECT_EQ(button.Selection(), 1.0f);
    button.SetDefaultLook(2); // locked
    EXPECT_EQ(button.Selection(), 0.0f);
}

} // namespace
