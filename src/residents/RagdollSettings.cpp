/*
 * Copies thirteen scene-set masses onto their bodies at the start. One table of member pointers
 * drives both that copy and the field registration, so the two cannot drift apart.
 */
#include "residents/RagdollSettings.h"

#include "platform/engine/Registry.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

// Each body beside the field that holds its mass, in the scene's order.
struct Part {
  // Serves both fields: "Head" registers the body, and with the prefix "massHead" its mass.
  const char* name;
  Ref<Rigidbody> RagdollSettings::*body;
  float RagdollSettings::*mass;
};

// Keep BODY_COUNT equal to the number of rows: an extra row does not compile, but a missing one
// leaves null member pointers that the loops below would use.
constexpr std::array<Part, RagdollSettings::BODY_COUNT> PARTS{{
    {"Pelvis", &RagdollSettings::Pelvis, &RagdollSettings::massPelvis},
    {"LeftHips", &RagdollSettings::LeftHips, &RagdollSettings::massLeftHips},
    {"LeftKnee", &RagdollSettings::LeftKnee, &RagdollSettings::massLeftKnee},
    {"LeftFoot", &RagdollSettings::LeftFoot, &RagdollSettings::massLeftFoot},
    {"RightHips", &RagdollSettings::RightHips, &RagdollSettings::massRightHips},
    {"RightKnee", &RagdollSettings::RightKnee, &RagdollSettings::massRightKnee},
    {"RightFoot", &RagdollSettings::RightFoot, &RagdollSettings::massRightFoot},
    {"LeftArm", &RagdollSettings::LeftArm, &RagdollSettings::massLeftArm},
    {"LeftElbow", &RagdollSettings::LeftElbow, &RagdollSettings::massLeftElbow},
    {"RightArm", &RagdollSettings::RightArm, &RagdollSettings::massRightArm},
    {"RightElbow", &RagdollSettings::RightElbow, &RagdollSettings::massRightElbow},
    {"MiddleSpine", &RagdollSettings::MiddleSpine, &RagdollSettings::massMiddleSpine},
    {"Head", &RagdollSettings::Head, &RagdollSettings::massHead},
}};

}  // namespace

void RagdollSettings::Start() {
  for (const Part& part : PARTS)
    if (Rigidbody* body = (this->*part.body).Get()) body->mass = this->*part.mass;
}

HUSH_REGISTER(RagdollSettings) {
  type.Base<SceneScript>();
  for (const Part& part : PARTS) type.Field(part.name, part.body);
  for (const Part& part : PARTS) type.Field(std::string("mass") + part.name, part.mass);
}

}  // namespace hush
