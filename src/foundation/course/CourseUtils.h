#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace qv {

// The tutorials that have a done-flag of their own.
enum class CourseIdx {
    FirstLevel = 1,
    NextLevel = 2,
    SignIn = 3,
    TaskReward = 4,
    TaskList = 5,
    InviteCode = 6,
    InviteAwards = 7,
    Lottery = 8,
    Boosters = 9,
    PropsBar = 10,
    AchievementReward = 11,
};

// The pieces that tutorials are made of, and the flags that show each once. Shades.h has what covers the screen.
namespace CourseUtils {

bool isNeedCourse(CourseIdx course);
void setOver(CourseIdx course);
// True the first time only.
bool propsNeedCourseAndOver(int propsType);
bool elementNeedCourseAndOver(int code);

// The mascot's speech box, as wide as the window and placed by its centre. Flipped, the mascot stands on the right.
Ref<Node> createCourseMsgNode(std::string text, bool flip, bool withContinue);
// The same around any content. Tall content scrolls, and touches inside the box go no further.
Ref<Node> createCourseBoxNode(Ref<Node> content, bool flip, bool withContinue);
float getCourseContentWidth();

// A finger that keeps tapping the node's position.
Ref<Node> createCourseTap(bool withLight = true);
// A finger that keeps stroking towards `to`, from the side of `from`. It is already in place.
Ref<Node> createCourseDrag(Vec2 from, Vec2 to);

} // namespace CourseUtils
} // namespace qv
