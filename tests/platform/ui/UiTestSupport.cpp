/*
 * Registers the finger-recording component in one source file, outside the header.
 */
#include "UiTestSupport.h"
#include "platform/core/TypeRegistration.h"

namespace test {

VG_REGISTER_COMPONENT(FingerLog);

// Empty, so the recorded events stay unreflected.
void FingerLog::Reflect(engine::TypeBuilder<FingerLog>&) {}

}  // namespace test
