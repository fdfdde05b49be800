/*
 * Keeps one stored flag for each tutorial, prop type and element code. A missing value means that
 * the tutorial is still due, and marking it stores true, so a second call finds nothing to do.
 */
#include <fmt/format.h>

#include "foundation/course/CourseUtils.h"
#include "foundation/store/StoredValue.h"

namespace qv::CourseUtils {
namespace {

std::string keyOf(CourseIdx course) {
    // The number becomes part of the stored key, Course_3 for SignIn, so renumbering the enum
    // would tie saved flags to the wrong tutorials.
    return fmt::format("Course_{}", static_cast<int>(course));
}

bool isDue(std::string_view key) {
    return StoredValue{StoreGroup::course, key}.value().isNull();
}

bool markIfDue(std::string_view key) {
    if (!isDue(key)) return false;
    StoredValue{StoreGroup::course, key}.setValue(true);
    return true;
}

} // namespace

bool isNeedCourse(CourseIdx course) {
    return isDue(keyOf(course));
}

void setOver(CourseIdx course) {
    markIfDue(keyOf(course));
}

bool propsNeedCourseAndOver(int propsType) {
    return markIfDue(fmt::format("Course_Props_{}", propsType));
}

bool elementNeedCourseAndOver(int code) {
    return markIfDue(fmt::format("Course_Element_{}", code));
}

} // namespace qv::CourseUtils
