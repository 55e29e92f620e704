/*
 * Maps the sound system's voices onto the limited slots of a mixer by sending it commands. Started
 * tries to play a new voice at once; Mixed then runs for a whole mix, preparing candidates,
 * choosing the loudest and sending the difference from the current slots. slots_ records what the
 * mixer has accepted and changes only after a successful Push. dropped_ holds one-shots that lost
 * their place and must not come back midway, and restarts_ holds voices whose start could not be
 * queued.
 */
#include "engine/audio/MixerSoundBackend.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/Spatial.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

float ParameterValue(const std::vector<SoundVoiceParameter>& parameters, const std::string& name,
                     float fallback) {
    for (const SoundVoiceParameter& p : parameters)
        if (p.name == name) return p.value;
    return fallback;
}

float EffectAt(const SoundParameterEffect& effect, float value) {
    const float span = effect.maximum - effect.minimum;
    // The value becomes a share of the range, limited to 0 to 1. For a range of 0 to 10 that maps
    // to 0.2 to 1.0, a value of 5 gives t = 0.5 and a result of 0.6. An empty range gives
    // atMinimum.
    const float t = span > 0.0f ? std::clamp((value - effect.minimum) / span, 0.0f, 1.0f) : 0.0f;
    return effect.atMinimum + (effect.atMaximum - effect.atMinimum) * t;
}

Attributes3D NearestListener(const std::vector<Attributes3D>& listeners, const Vector3& position) {
    Attributes3D nearest;
    // A negative distance means that no listener has been seen yet. With an empty list the default
    // attributes are returned, a listener at the origin.
    float best = -1.0f;
    for (const Attributes3D& listener : listeners) {
        const float distance = glm::length(position - listener.position);
        if (best < 0.0f || distance < best) {
            best = distance;
            nearest = listener;
        }
    }
    return nearest;
}

// From -1 to 1, the same for every frame of one voice.
float SpreadOf(uint64_t id) {
    uint64_t x = id * 0x9E3779B97F4A7C15ull;
    x ^= x >> 31;
    // The remainder runs from 0 to 2000, so 1500 becomes 1.5 - 1 = 0.5. Deriving it from the id
    // keeps a voice's pitch from jumping between frames.
    return static_cast<float>(x % 2001) / 1000.0f - 1.0f;
}

}  // namespace

MixerSoundBackend::MixerSoundBackend(std::shared_ptr<SoundMixer> mixer, std::shared_ptr<SoundBank> bank)
    : mixer_(std::move(mixer)), bank_(std::move(bank)) {
    // A frame needs at most one stop per slot and one command per chosen voice, so the batch fits
    // in this space without growing.
    batch_.reserve(3 * SoundMixer::kMaxVoices);
}

void MixerSoundBackend::Started(const SoundVoice& voice) {
    // A voice that starts again competes afresh, even if it lost its place earlier.
    dropped_.erase(voice.id);
    const SoundSample* sample = SampleFor(voice.name);
    if (!sample) return;
    Candidate candidate = Prepare(voice, *sample, listeners_);
    // Its own slot on a restart, else a free one, else the quietest.
    auto slot =
        std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.used && s.id == voice.id; });
    if (slot == slots_.end())
        slot = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.used; });
    if (slot == slots_.end()) {
        slot = std::min_element(slots_.begin(), slots_.end(),
                                [](const Slot& a, const Slot& b) { return a.loudness < b.loudness; });
        // The newcomer must be louder than the quietest slot; on a tie the old voice stays. A
        // refused one-shot is given up, while a loop gets another chance in the next mix.
        if (slot->loudness >= candidate.loudness) {
            if (!candidate.loop) dropped_.insert(voice.id);
            return;
        }
    }
    VoiceCommand command = candidate.settings;
    command.type = VoiceCommand::Type::Start;
    command.slot = static_cast<uint16_t>(slot - slots_.begin());
    command.sample = sample;
    command.startFrame = 0.0;
    if (!mixer_->Push(std::span(&command, 1))) {
        restarts_.insert(voice.id);  // the next frame starts it
        return;
    }
    // A one-shot pushed out of its slot is marked, or the next mix would start it again partway
    // through. A displaced loop may return, and a voice restarting in its own slot displaces
    // nobody.
    if (slot->used && slot->id != voice.id && !slot->loop) dropped_.insert(slot->id);
    *slot = {voice.id, true, candidate.loop, candidate.loudness};
    restarts_.erase(voice.id);
}

const SoundSample* MixerSoundBackend::SampleFor(const std::string& name) {
    // Names that failed once are remembered, so the bank is not searched again and the warning
    // appears once per name.
    if (unknown_.contains(name)) return nullptr;
    const std::shared_ptr<const SoundSample> sample = bank_->Find(name, mixer_->sampleRate());
    if (!sample) {
        unknown_.insert(name);
        LogWarning("Sound: nothing to play for '" + name + "'; it stays silent");
    }
    return sample.get();
}

MixerSoundBackend::Candidate MixerSoundBackend::Prepare(const SoundVoice& voice, const SoundSample& sample,
                                                        const std::vector<Attributes3D>& listeners) const {
    float volume = voice.volume, pitch = 1.0f + sample.pitchSpread * SpreadOf(voice.id), cutoff = 0.0f;
    for (const SoundParameterEffect& effect : sample.effects) {
        // A parameter the voice lacks counts as being at the effect's minimum. Volume and pitch
        // effects multiply together, whereas for the cutoff the last effect wins.
        const float at = EffectAt(effect, ParameterValue(voice.parameters, effect.parameter, effect.minimum));
        switch (effect.control) {
            case SoundControl::Volume:
                volume *= at;
                break;
            case SoundControl::Pitch:
                pitch *= at;
                break;
            case SoundControl::Cutoff:
                cutoff = at;
                break;
        }
    }
    const StereoGain gain = voice.is3D
                                ? Spatialize(voice.position, NearestListener(listeners, voice.position),
                                             sample.minDistance, sample.maxDistance)
                                : Centred();
    Candidate candidate;
    candidate.id = voice.id;
    candidate.sample = &sample;
    candidate.loop = sample.loop;
    // The position is converted to frames at the sample's own rate: 500 ms at 48000 Hz is frame
    // 24000. A voice still waiting for its start begins at 0, so the delay does not cut off its
    // opening.
    candidate.startFrame = restarts_.contains(voice.id) ? 0.0 : voice.positionMs * sample.sampleRate / 1000.0;
    candidate.settings.left = gain.left * volume;
    candidate.settings.right = gain.right * volume;
    candidate.settings.pitch = pitch;
    candidate.settings.cutoffHz = cutoff;
    // The louder of the two channels ranks the voices, so a sound heard on one side only is not
    // undervalued.
    candidate.loudness = std::max(candidate.settings.left, candidate.settings.right);
    return candidate;
}

void MixerSoundBackend::Mixed(const SoundMix& mix) {
    candidates_.clear();
    listeners_ = mix.listeners;
    // When ears_ is set and returns a value, that single listener replaces all those of the mix.
    if (ears_)
        if (const std::optional<Attributes3D> ears = ears_()) listeners_.assign(1, *ears);
    heard_.clear();
    for (const SoundVoice& voice : mix.voices) {
        heard_.insert(voice.id);
        if (dropped_.contains(voice.id)) continue;
        if (const SoundSample* sample = SampleFor(voice.name))
            candidates_.push_back(Prepare(voice, *sample, listeners_));
    }
    // Ids that have left the mix are forgotten, which keeps the set from growing. heard_ must be
    // complete by now, as it also includes the voices skipped above.
    std::erase_if(dropped_, [&](uint64_t id) { return !heard_.contains(id); });
    Choose();
    Reconcile();
}

void MixerSoundBackend::Choose() {
    const size_t room = SoundMixer::kMaxVoices;
    if (candidates_.size() <= room) return;
    // The stable sort keeps voices of equal loudness in mix order, so ties are settled the same
    // way as long as that order holds. Losing one-shots are given up, and losing loops compete
    // again in the next mix.
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [](const Candidate& a, const Candidate& b) { return a.loudness > b.loudness; });
    for (size_t i = room; i < candidates_.size(); ++i)
        if (!candidates_[i].loop) dropped_.insert(candidates_[i].id);
    candidates_.resize(room);
}

void MixerSoundBackend::Reconcile() {
    batch_.clear();
    // All changes are made to a copy, since the mixer may refuse the batch.
    std::array<Slot, SoundMixer::kMaxVoices> slots = slots_;
    const auto slotOf = [&](uint64_t id) {
        return std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.used && s.id == id; });
    };
    // Slots of voices no longer chosen are freed first, so the new ones find room.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].used) continue;
        const uint64_t id = slots[i].id;
        if (std::none_of(candidates_.begin(), candidates_.end(),
                         [&](const Candidate& c) { return c.id == id; })) {
            slots[i].used = false;
            batch_.push_back({.type = VoiceCommand::Type::Stop, .slot = static_cast<uint16_t>(i)});
        }
    }
    for (const Candidate& candidate : candidates_) {
        VoiceCommand command = candidate.settings;
        auto slot = slotOf(candidate.id);
        // A voice waiting for a restart gets a Start even if it already has a slot, and it keeps
        // that slot.
        if (slot != slots.end() && !restarts_.contains(candidate.id)) {
            command.type = VoiceCommand::Type::Update;
            slot->loudness = candidate.loudness;
        } else {
            if (slot == slots.end())
                slot = std::find_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.used; });
            *slot = {candidate.id, true, candidate.loop, candidate.loudness};
            command.type = VoiceCommand::Type::Start;
            command.sample = candidate.sample;
            command.startFrame = candidate.startFrame;
        }
        command.slot = static_cast<uint16_t>(slot - slots.begin());
        batch_.push_back(command);
    }
    // If the batch is refused, slots_ and restarts_ stay as they were, so the next mix works out
    // the difference again from what the mixer last accepted.
    if (!mixer_->Push(batch_)) {
        ++deferredFrames_;
        return;
    }
    slots_ = slots;
    restarts_.clear();
}

// Counts the slots assigned in the last accepted state, so a sound that has ended in the mixer
// still counts until its slot is freed.
int MixerSoundBackend::playingVoices() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.used; }));
}

}  // namespace engine
