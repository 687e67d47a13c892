/*
 * Builds resource paths from a folder or pattern and a name, then hands them to the engine's
 * lookup for that kind of resource. Pictures go through `Icon` and layouts through `View`, while
 * figures, clips and sounds are looked up directly.
 */
#include "shell/res_mgr.h"

#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio_source.h"
#include "engine/layout/layout.h"
#include "engine/resources/resources.h"
#include "shell/frame_animation_clip.h"

namespace {

constexpr std::string_view kDefaultAvatar = "55";

std::string PathOf(std::string_view folder, const ResMgr::Name& res) {
    return std::string(folder) + res.text;
}

}  // namespace

Node* Prefab::Instantiate(Node* parent, bool active) const {
    return *this ? Layout::Instantiate(path, parent, active) : nullptr;
}

const Sprite* ResMgr::Icon(std::string_view folder, const Name& res) {
    return Resources::FindSprite(PathOf(folder, res));
}

Prefab ResMgr::View(std::string_view folder, const Name& res) {
    const std::string path = PathOf(folder, res);
    // The check happens here, so a `Prefab` that comes back true had its layout at this moment; a
    // missing one becomes an empty path.
    return Layout::Exists(path) ? Prefab{path} : Prefab{};
}

const Sprite* ResMgr::GetPlayerIcon(const Name& res) {
    // Pads to two digits: "7" becomes "pirate_head_07", while "55" and longer numbers stay as they
    // are.
    return GetCardIcon(
        fmt::format("pirate_head_{:0>2}", res.text.empty() ? kDefaultAvatar : res.text));
}

const SkeletonData* ResMgr::GetBattleSkeletonData(const Name& res) {
    return SkeletonData::Find(fmt::format("{0}/{0}_SkeletonData", res.text));
}

const SkeletonData* ResMgr::GetBattleSkeletonEffectData(const Name& res) {
    return SkeletonData::Find(PathOf(battleEffecBasetUrl, res));
}

const SkeletonData* ResMgr::GetPlayerFrameSkeletonIcon(const Name& res) {
    // The name goes in twice: "3" gives "ResAvatarFrame/AvatarFrame3/AvatarFrame3_SkeletonData".
    return SkeletonData::Find(
        fmt::format("{0}{1}/AvatarFrame{1}_SkeletonData", ResAvatarFrame, res.text));
}

const SkeletonData* ResMgr::GetDieEffectData(const Name& res) {
    // For "2" this is "ResBattle/common/die2/siwang2_SkeletonData".
    return SkeletonData::Find(
        fmt::format("{0}die{1}/siwang{1}_SkeletonData", DieEffectUrl, res.text));
}

std::vector<std::shared_ptr<const FrameAnimationClip>> ResMgr::GetBattleUnitFrameClips(
    const Name& res) {
    return FrameAnimationClip::FindAll(PathOf(cardBattleUnitUrl, res));
}

const AudioClip* ResMgr::GetAudioClip(const Name& res) {
    return AudioClip::Find(PathOf(soundsRootUrl, res));
}

Material ResMgr::GetMaterial(std::string_view res) {
    static const std::map<std::string_view, Material> materials{
        {"UIGray", Material::Grey},
        {"FlowLightShader", Material::FlowLight},
        {"PropItemCardIcon", Material::Rounded}};
    const auto found = materials.find(res);
    // An unknown name draws with the default material and is not reported.
    return found == materials.end() ? Material::Default : found->second;
}
