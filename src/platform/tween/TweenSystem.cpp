/*
 * Keeps timed callbacks in two lists and steps them once per AfterUpdate. Add puts a job in
 * _incoming; the next pass moves it to _jobs, where Advance checks its owner, adds the frame's
 * time and calls its step. Ending a job only sets its over flag, whether the step finished, the
 * owner went away or a cancel came in, and flagged jobs are erased at the end of a pass. Lookups
 * and counts therefore search both lists and skip flagged jobs.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace hush {

TweenSystem& TweenSystem::Current() { return Engine::Current().System<TweenSystem>(); }

TweenSystem* TweenSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<TweenSystem>() : nullptr;
}

TweenHandle TweenSystem::Add(GameObject* owner, float delay, bool realTime, Step step) {
  Job job;
  job.handle = {_nextId++};
  job.owner.Reset(owner);
  // Remembered apart from the Ref, so Advance can tell an owner that has gone from a job made
  // without one.
  job.hasOwner = owner != nullptr;
  job.delay = std::max(0.0f, delay);
  job.realTime = realTime;
  job.step = std::move(step);
  job.madeInFrame = Time::frameCount();
  _incoming.push_back(std::move(job));
  return _incoming.back().handle;
}

// Steps run by index over the jobs present when the pass began: a step may
// add jobs (they wait in _incoming) or cancel any job (it is only flagged).
void TweenSystem::AfterUpdate() {
  // Done before the loop, so _jobs never grows while a step runs; growth could leave Advance's job
  // reference dangling.
  for (Job& job : _incoming) _jobs.push_back(std::move(job));
  _incoming.clear();
  for (size_t i = 0; i < _jobs.size(); ++i)
    if (!_jobs[i].over && !Advance(_jobs[i])) _jobs[i].over = true;
  std::erase_if(_jobs, [](const Job& job) { return job.over; });
}

bool TweenSystem::Advance(Job& job) {
  if (job.madeInFrame == Time::frameCount()) return true;
  GameObject* owner = job.owner.Get();
  if (job.hasOwner) {
    if (!owner || owner->destroyPending()) return false;
    // The clock stands still too, so a delay resumes where it stopped.
    if (!owner->activeInHierarchy()) return true;
  }
  job.clock += job.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // A delay of 0.5 with the clock at 0.625 hands the step 0.125, so overshoot is kept.
  if (job.clock < job.delay) return true;
  // The step may cancel its own job, which leaves `job` flagged but intact.
  const bool done = job.step(job.clock - job.delay);
  return !done && !job.over;
}

void TweenSystem::Cancel(TweenHandle handle) {
  if (Job* job = FindJob(handle)) job->over = true;
}

void TweenSystem::CancelAll(const GameObject& owner) {
  for (auto* list : {&_jobs, &_incoming})
    for (Job& job : *list)
      if (job.hasOwner && job.owner.Get() == &owner) job.over = true;
}

bool TweenSystem::IsRunning(TweenHandle handle) const {
  const auto same = [handle](const Job& job) { return job.handle == handle && !job.over; };
  return handle &&
         (std::any_of(_jobs.begin(), _jobs.end(), same) || std::any_of(_incoming.begin(), _incoming.end(), same));
}

size_t TweenSystem::Count() const {
  const auto live = [](const Job& job) { return !job.over; };
  return static_cast<size_t>(std::count_if(_jobs.begin(), _jobs.end(), live) +
                             std::count_if(_incoming.begin(), _incoming.end(), live));
}

TweenSystem::Job* TweenSystem::FindJob(TweenHandle handle) {
  if (!handle) return nullptr;
  for (auto* list : {&_jobs, &_incoming})
    for (Job& job : *list)
      if (job.handle == handle && !job.over) return &job;
  return nullptr;
}

}  // namespace hush
