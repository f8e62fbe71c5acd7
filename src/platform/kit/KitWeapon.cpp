/*
 * Runs the weapon's attack from key press to landed blow, and its timed reload. Update and the
 * registered Attack operation both pass through MayAttackNow; Attack then starts the Swing
 * routine, which waits hitDelay and calls Strike. Strike finds a target, hands it to DeliverBlow
 * and then tells the weapon's SwingListeners. The attacking flag and _nextAttackTime together keep
 * swings from overlapping, and enabling the weapon resets both. Strike can also be called
 * directly, and then none of those checks apply.
 */
#include "platform/kit/KitWeapon.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/kit/BreakableProp.h"
#include "platform/kit/HealthComponent.h"
#include "platform/kit/HitReceiver.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/kit/PlayerInput.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/kit/SwingListener.h"
#include "platform/kit/WeaponInventory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace hush {

namespace {

// Every HitReceiver on the nearest object, from the one struck upwards, that has any.
std::vector<HitReceiver*> ReceiversFor(GameObject& struck) {
  // The walk up the parents stops at the first object with an enabled receiver. A disabled
  // receiver does not count, so the search goes on above it; once one object answers, its parents
  // are not told.
  std::vector<HitReceiver*> found;
  for (Transform* t = &struck.transform(); t && found.empty(); t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* receiver = dynamic_cast<HitReceiver*>(c.get()); receiver && c->isActiveAndEnabled())
        found.push_back(receiver);
  return found;
}

// The weapon's own listeners: how its blows look and feel.
std::vector<SwingListener*> ListenersOn(GameObject& weapon) {
  std::vector<SwingListener*> found;
  for (const auto& c : weapon.components())
    if (auto* listener = dynamic_cast<SwingListener*>(c.get()); listener && c->isActiveAndEnabled())
      found.push_back(listener);
  return found;
}

}  // namespace

void KitWeapon::Awake() {
  if (!audioSource) audioSource.Reset(GetComponent<AudioSource>());
  FindPlayer();
}

void KitWeapon::FindPlayer() {
  if (GameObject* player = FindWithTag("Player")) {
    _input.Reset(player->GetComponent<PlayerInput>());
    _walker.Reset(player->GetComponent<PlayerWalker>());
    _avatar.Reset(player->GetComponent<PlayerAvatar>());
  }
}

void KitWeapon::OnEnable() { InitializeWeapon(); }

// A weapon put away mid-swing must not come back stuck in "attacking".
void KitWeapon::OnDisable() {
  attacking = false;
  _swing = {};
  _reload = {};
}

void KitWeapon::Update() {
  // The player may not exist yet when Awake runs, so the lookup is repeated each frame until a
  // PlayerInput is found.
  if (!_input) FindPlayer();
  if (_input && canAttack() && _input->Pressed("attack")) Attack();
}

void KitWeapon::InitializeWeapon() {
  attacking = false;
  // Clearing the cooldown lets a weapon just brought out strike at once, whatever was left to wait
  // from its last swing.
  _nextAttackTime = 0;
}

bool KitWeapon::Attack() {
  if (!MayAttackNow()) return false;
  // The cooldown counts from the start of the swing, not from the blow: with attackRate 0.6, an
  // attack at time 10 bars the next until 10.6.
  _nextAttackTime = Time::time() + attackRate;
  attacking = true;
  _swing = StartRoutine(Swing());
  return true;
}

// The avatar and walker are optional: without them, neither death nor what the walker is doing
// holds the weapon back. An attack refused here is dropped, not saved for later.
bool KitWeapon::MayAttackNow() const {
  if (!canAttack() || !isActiveAndEnabled() || attacking || Time::time() < _nextAttackTime) return false;
  if (Time::timeScale() <= Time::PAUSED) return false;
  if (_avatar && _avatar->isDead()) return false;
  if (_walker && (_walker->hideWeapon || _walker->holdingObject || _walker->canRun)) return false;
  return !InventorySwitching();
}

bool KitWeapon::InventorySwitching() const {
  const WeaponInventory* inventory = WeaponInventory::Find();
  // With no inventory nothing can be switching, so the attack is allowed.
  return inventory && inventory->IsSwitching();
}

// Sound, listeners and animations start at once, the blow follows after hitDelay, and attacking
// stays true until attackRate has passed. With the defaults that is 0.15 s to the blow and 0.6 -
// 0.15 = 0.45 s of recovery. When hitDelay is equal to attackRate or longer, there is no recovery
// and the swing ends right after the blow.
Routine KitWeapon::Swing() {
  PlaySound(swingSound);
  for (SwingListener* listener : ListenersOn(gameObject())) listener->OnSwing();
  Trigger(weaponAnimator, "Fire");
  Trigger(cameraAnimator, "CamFire");
  co_await WaitForSeconds(hitDelay);
  // The target is looked for now, not at the press, so the blow lands on whatever is in front once
  // the delay is over.
  Strike();
  const float recovery = attackRate - hitDelay;
  if (recovery > 0) co_await WaitForSeconds(recovery);
  attacking = false;
  _swing = {};
}

GameObject* KitWeapon::Strike() {
  Transform* eyes = AimTransform();
  if (!eyes) return nullptr;
  RaycastHit hit;
  // A miss plays no hit sound and calls no listener, so OnBlowLanded means that something was
  // struck.
  if (!FindTarget(hit)) return nullptr;
  GameObject& struck = hit.collider->gameObject();
  DeliverBlow(hit, eyes->forward());
  PlaySound(hitSound);
  const HitInfo info{damage, eyes->forward(), hit.point, PlayerTransform(), true};
  for (SwingListener* listener : ListenersOn(gameObject())) listener->OnBlowLanded(struck, info);
  return &struck;
}

// The first solid thing along the line of sight within range that is not
// the player; a thin sphere sweep forgives a slightly off aim.
bool KitWeapon::FindTarget(RaycastHit& hit) const {
  const Transform* eyes = AimTransform();
  const Transform* player = PlayerTransform();
  const Vector3 origin = eyes->position();
  const Vector3 direction = eyes->forward();
  auto isSelf = [player](const RaycastHit& h) {
    // Colliders below the player in the hierarchy count as the player too. Without a tagged player
    // nothing is filtered out.
    return player && h.collider && h.collider->transform().IsChildOf(*player);
  };
  // The exact ray goes first, so the wider sphere decides only when the ray finds nothing usable.
  // Taking the first usable hit relies on RaycastAll giving the nearest one first.
  for (const RaycastHit& h : Physics::RaycastAll(origin, direction, range, hitMask)) {
    if (!h.collider || isSelf(h)) continue;
    hit = h;
    return true;
  }
  RaycastHit swept;
  // The sphere's front, not its centre, stops at the range.
  const float sweep = range - hitRadius;
  // With the defaults the centre travels 1.8 - 0.15 = 1.65 m, which brings the front to 1.8 m. A
  // hitRadius of zero turns the sweep off, and so does one as large as the range.
  if (hitRadius > 0 && sweep > 0 && Physics::SphereCast(origin, hitRadius, direction, swept, sweep, hitMask) &&
      swept.collider && !isSelf(swept)) {
    hit = swept;
    return true;
  }
  return false;
}

void KitWeapon::DeliverBlow(const RaycastHit& hit, Vector3 direction) {
  GameObject& struck = hit.collider->gameObject();
  Transform* player = PlayerTransform();
  // Without a tagged player the weapon itself stands in as the attacker, so health and receivers
  // get a position and a transform either way.
  Transform* attacker = player ? player : &transform();
  const Vector3 from = attacker->position();
  // Health and prop are searched from the struck object up through its parents, so a hit on a limb
  // counts for the whole character. The two are independent: an object with both takes the damage
  // on both.
  HealthComponent* health = struck.GetComponentInParent<HealthComponent>();
  if (health) health->ApplyDamage(damage, direction, from, attacker, true, false, hit.rigidbody, hitForce);
  if (BreakableProp* prop = struck.GetComponentInParent<BreakableProp>()) prop->Damage(damage);
  const HitInfo info{damage, direction, hit.point, attacker, true};
  for (HitReceiver* receiver : ReceiversFor(struck)) receiver->OnWeaponHit(info);
  // A character's own body parts were already pushed by its health.
  if (!health && hit.rigidbody && !hit.rigidbody->isKinematic)
    hit.rigidbody->AddForceAtPosition(direction * hitForce, hit.point, ForceMode::Impulse);
}

// The last resort is the weapon's own transform, so the result is never null, and FindTarget uses
// it unchecked.
Transform* KitWeapon::AimTransform() const {
  if (Transform* t = aim.Get()) return t;
  if (Camera* camera = Camera::main()) return &camera->transform();
  return &transform();
}

Transform* KitWeapon::PlayerTransform() const {
  if (GameObject* player = FindWithTag("Player")) return &player->transform();
  return nullptr;
}

void KitWeapon::StartReload() {
  // A request during a reload is ignored and does not restart the wait.
  if (IsReloading()) return;
  _reload = StartRoutine(Reload());
}

void KitWeapon::StopReload() {
  if (_reload) StopRoutine(_reload);
}

Routine KitWeapon::Reload() {
  co_await WaitForSeconds(reloadTime);
  // The counts are read after the wait, so ammunition gained or spent meanwhile is included. With
  // bulletsPerClip 6, bulletsReloaded 2 and ammo 3, room is 4 and taken is 3, leaving ammo 0 and
  // bulletsReloaded 5. An overfull clip gives room 0 and takes nothing.
  const int room = std::max(0, bulletsPerClip - bulletsReloaded);
  const int taken = std::min(room, ammo);
  ammo -= taken;
  bulletsReloaded += taken;
  bulletsToReload = std::max(0, bulletsToReload - taken);
  _reload = {};
}

void KitWeapon::PlaySound(const std::shared_ptr<AudioClip>& clip) const {
  if (AudioSource* source = audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

void KitWeapon::Trigger(const Ref<Animator>& animator, const char* name) const {
  if (Animator* a = animator.Get()) a->SetTrigger(name);
}

// The strings are the names by which the registry knows these members, so changing one breaks
// whoever asks for the old name. Strike is not registered as an operation.
HUSH_REGISTER(KitWeapon) {
  type.Base<SceneScript>();
  type.Field("haveWeapon", &KitWeapon::haveWeapon);
  type.Field("selectable", &KitWeapon::selectable);
  type.Field("droppable", &KitWeapon::droppable);
  type.Field("doNotDrop", &KitWeapon::doNotDrop);
  type.Field("addsToTotalWeapons", &KitWeapon::addsToTotalWeapons);
  type.Field("weaponNumber", &KitWeapon::weaponNumber);
  type.Field("ammo", &KitWeapon::ammo);
  type.Field("maxAmmo", &KitWeapon::maxAmmo);
  type.Field("useLight", &KitWeapon::useLight);
  type.Field("lightConeMesh", &KitWeapon::lightConeMesh);
  type.Field("spot", &KitWeapon::spot);
  type.Field("point", &KitWeapon::point);
  type.Field("bulletsToReload", &KitWeapon::bulletsToReload);
  type.Field("bulletsPerClip", &KitWeapon::bulletsPerClip);
  type.Field("bulletsReloaded", &KitWeapon::bulletsReloaded);
  type.Field("reloadTime", &KitWeapon::reloadTime);
  type.Field("weaponAnimator", &KitWeapon::weaponAnimator);
  type.Field("cameraAnimator", &KitWeapon::cameraAnimator);
  type.Field("sprintAnimState", &KitWeapon::sprintAnimState);
  type.Field("sprintState", &KitWeapon::sprintState);
  type.Field("verticalWeapon", &KitWeapon::verticalWeapon);
  type.Field("isOffhandThrow", &KitWeapon::isOffhandThrow);
  type.Field("dropObj", &KitWeapon::dropObj);
  type.Field("muzzleFlash", &KitWeapon::muzzleFlash);
  type.Field("attacking", &KitWeapon::attacking);
  type.Field("damage", &KitWeapon::damage);
  type.Field("range", &KitWeapon::range);
  type.Field("hitRadius", &KitWeapon::hitRadius);
  type.Field("attackRate", &KitWeapon::attackRate);
  type.Field("hitDelay", &KitWeapon::hitDelay);
  type.Field("hitForce", &KitWeapon::hitForce);
  type.Field("hitMask", &KitWeapon::hitMask);
  type.Field("swingSound", &KitWeapon::swingSound);
  type.Field("hitSound", &KitWeapon::hitSound);
  type.Field("audioSource", &KitWeapon::audioSource);
  type.Field("aim", &KitWeapon::aim);
  type.Op("Attack", &KitWeapon::Attack);
  type.Op("InitializeWeapon", &KitWeapon::InitializeWeapon);
  type.Op("StartReload", &KitWeapon::StartReload);
  type.Op("StopReload", &KitWeapon::StopReload);
}

}  // namespace hush
