/*
 * Turns skeleton text into parts and clips, and keeps each loaded result for later lookups. Find
 * goes through LoadSkeleton, which logs a fault and yields nothing, while SkeletonData::Read lets
 * the fault reach its caller. Both run a SkeletonReader, which handles lines in order, descends
 * into used files where they are named, and links parents only after the last line. Motion and
 * event lines go to the clips opened most recently, so the order of lines matters.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <deque>
#include <map>

#include "base/log.h"
#include "engine/animation/script_line.h"
#include "engine/resources/resources.h"

namespace {

constexpr int kDeepestSkeletonUse = 8;

// A name may drive several channels: 'scale' becomes two motions with the same curve.
const std::map<std::string, std::vector<Channel>, std::less<>> kChannelsByName{
    {"x", {Channel::X}},          {"y", {Channel::Y}},
    {"rot", {Channel::Rotation}}, {"sx", {Channel::ScaleX}},
    {"sy", {Channel::ScaleY}},    {"scale", {Channel::ScaleX, Channel::ScaleY}},
    {"alpha", {Channel::Alpha}},
};

std::string SkeletonFile(std::string_view path) {
    return fmt::format("skeletons/{}.skel", path);
}

/// Reads one skeleton, with the files that it uses, line by line.
class SkeletonReader {
public:
    explicit SkeletonReader(const SkeletonData::Sources& sources) : sources(sources) {}

    // Good for one call per reader, since the result is moved out of it. Parents are linked at the
    // end so that a part may hang on one that is declared later.
    SkeletonData Read(std::string_view path, std::string text) {
        data.path = path;
        ReadLines(path, std::move(text), 0);
        LinkParents();
        // The lists grew a line at a time, and the data lives as long as the process.
        for (SkeletonClip& clip : data.clips) clip.motions.shrink_to_fit();
        data.clips.shrink_to_fit();
        data.parts.shrink_to_fit();
        return std::move(data);
    }

private:
    /// A file as read, kept with its lines: they view its name and text.
    struct File {
        std::string name;
        std::string text;
        ScriptText lines;
    };

    // A link still to be made. The line is copied, so a fault found in LinkParents is reported
    // where the link was written.
    struct Parentage {
        int child;
        std::string_view parent;
        ScriptLine line;
    };

    void ReadLines(std::string_view path, std::string text, int depth) {
        // Name and text must be in their final place before Split takes views of them. Nested
        // `use` lines add files while this one is still being read; a deque leaves its existing
        // elements where they are when it grows at the end.
        File& file = files.emplace_back(File{"content/" + SkeletonFile(path), std::move(text)});
        file.lines = ScriptLine::Split(file.name, file.text);
        for (ScriptLine& line : file.lines) {
            if (line.Take("use")) {
                ReadUsedFile(line, depth + 1);
            } else if (line.Take("art")) {
                // Stays in force until the next `art` line, across the borders of used files in
                // both directions.
                artPrefix = line.Word();
            } else if (line.Take("scale")) {
                data.scale = line.PositiveNumber();
            } else if (line.Take("mix")) {
                data.mixSeconds = line.Number();
            } else if (line.Take("part")) {
                ReadPart(line, true);
            } else if (line.Take("bone")) {
                ReadPart(line, false);
            } else if (line.Take("clip")) {
                OpenClips(line);
            } else if (line.Take("event")) {
                ReadEvent(line);
            } else {
                // Any other first word is taken as a list of part names, so a part named like one
                // of the keywords above cannot begin a motion line.
                ReadMotion(line);
            }
            line.ExpectEnd();
        }
        // Closes the clips at the end of a file, so lines after a `use` cannot add to the used
        // file's last clip by accident; they must open their own.
        openClips.clear();
    }

    void ReadUsedFile(ScriptLine& line, int depth) {
        const std::string_view path = line.Word();
        auto text = sources.readFile(SkeletonFile(path));
        if (!text) line.Fail(fmt::format("there is no skeleton '{}'", path));
        // The first file has depth 0, so eight nested uses pass and the ninth fails. Files that
        // use each other would otherwise recurse without end.
        if (depth > kDeepestSkeletonUse) line.Fail("these files use each other in a circle");
        ReadLines(path, std::move(*text), depth);
    }

    void ReadPart(ScriptLine& line, bool hasPicture) {
        SkeletonPart part{.name = std::string(line.Word())};
        if (data.PartIndex(part.name) >= 0) line.Fail(fmt::format("a second '{}'", part.name));
        std::string_view sprite = part.name;
        std::optional<Vec2> joint;
        Vec2 position, scale{1, 1};
        float rotation = 0;
        while (line.HasMore()) {
            if (line.Take("on")) {
                // The part is appended only after its line is read, so the present size is the
                // index it will get.
                parentages.push_back({int(data.parts.size()), line.Word(), line});
            } else if (line.Take("pic")) {
                sprite = line.Word();
            } else if (line.Take("at")) {
                position = line.Point();
            } else if (line.Take("joint")) {
                joint = line.Point();
            } else if (line.Take("rot")) {
                rotation = line.Number();
            } else if (line.Take("scale")) {
                scale = line.OneOrTwoNumbers();
            } else if (line.Take("alpha")) {
                part.rest[Channel::Alpha] = line.Number();
            } else if (line.Take("tint")) {
                part.tint = line.Colour();
            } else if (line.Take("glow")) {
                part.blend = Blend::Additive;
            } else {
                // Words remain here, so this throws and names the unknown one.
                line.ExpectEnd();
            }
        }
        // Without a `joint` the part turns about its picture's position: 'at 10 20' alone puts the
        // joint at (10, 20). This waits until the whole line is read because the options may come
        // in any order.
        part.joint = joint.value_or(position);
        part.picture = Transform::From(position, rotation, scale);
        // Looked up after the loop because `pic` may have changed the name. A bone starts without
        // a picture, though a `pic` motion can give it one.
        if (hasPicture) part.rest.sprite = FindSprite(sprite, line);
        data.parts.push_back(std::move(part));
    }

    /// A clip that is named again is replaced, so a figure can differ from the rig that it uses.
    void OpenClips(ScriptLine& line) {
        const std::vector<std::string_view> names = line.List();
        SkeletonClip clip;
        if (line.Take("from")) {
            const std::string_view baseName = line.Word();
            const SkeletonClip* base = data.FindClip(baseName);
            if (!base) line.Fail(fmt::format("there is no clip '{}' yet", baseName));
            // Copied before the old clips are erased, because erasing would invalidate `base`.
            // This lets 'clip idle from idle' extend a clip under its own name.
            clip = *base;
        } else {
            clip.duration = line.PositiveNumber();
        }
        for (const std::string_view name : names) {
            std::erase_if(data.clips, [&](const SkeletonClip& old) { return old.name == name; });
        }
        // Erasing clips shifts the others, so the old indices no longer hold. Indices are used
        // rather than pointers because push_back may move the clips.
        openClips.clear();
        for (const std::string_view name : names) {
            clip.name = name;
            openClips.push_back(data.clips.size());
            data.clips.push_back(clip);
        }
    }

    void ReadEvent(ScriptLine& line) {
        const float duration = OpenDuration(line);
        const SkeletonClip::Event event{.name = std::string(line.Word())};
        const float time = line.Number();
        if (time < 0 || time > duration) line.Fail("the event lies outside its clip");
        for (const size_t index : openClips) {
            auto& events = data.clips[index].events;
            // Inserts behind events of the same time, so these fire in the order of the file: a
            // new event at 0.2 goes between 0.2 and 0.5. The list must stay sorted because
            // Skeleton stops at the first event that is not yet due.
            const auto place =
                std::ranges::upper_bound(events, time, {}, &SkeletonClip::Event::time);
            events.insert(place, event)->time = time;
        }
    }

    // Adds one copy of the motions for each named part to each open clip. New motions go to the
    // end, and Apply lets later ones win, so a clip made with `from` can override what it
    // inherited. The parts must already be declared here, unlike parents.
    void ReadMotion(ScriptLine& line) {
        const float duration = OpenDuration(line);
        const std::vector<std::string_view> partNames = line.List();
        const float stagger = line.Take("stagger") ? line.Number() : 0;
        std::vector<SkeletonClip::Motion> motions =
            line.Take("pic") ? ReadPictureSwap(line, duration) : ReadCurves(line, duration);
        for (const std::string_view name : partNames) {
            for (SkeletonClip::Motion& motion : motions) {
                motion.part = RequirePart(name, line);
                for (const size_t index : openClips) data.clips[index].motions.push_back(motion);
                // Raised after the motion is stored, so the first part gets the curve as read. For
                // 'a,b,c' with a stagger of 0.1 the added shifts are 0, 0.1 and 0.2.
                motion.curve.shift += stagger;
                if (stagger != 0 && motion.curve.period == 0) motion.curve.period = duration;
            }
        }
    }

    std::vector<SkeletonClip::Motion> ReadCurves(ScriptLine& line, float duration) const {
        const std::string_view name = line.Word();
        const auto channels = kChannelsByName.find(name);
        if (channels == kChannelsByName.end()) line.Fail(fmt::format("'{}' is no channel", name));
        const Curve curve = Curve::Read(line, duration, Ease::InOutSine);
        std::vector<SkeletonClip::Motion> motions;
        // The part index 0 does not last; ReadMotion sets the real one for each name.
        for (const Channel channel : channels->second) motions.push_back({0, channel, curve});
        return motions;
    }

    // Builds a curve whose key values are indices into `sprites`, which Apply turns back into
    // pictures. All words are gathered first because even spacing needs their count: in a
    // 1.2-second clip 'a b c' change at 0, 0.4 and 0.8, while '0.5:b' sets its own time.
    std::vector<SkeletonClip::Motion> ReadPictureSwap(ScriptLine& line, float duration) const {
        std::vector<std::string_view> words{line.Word()};
        while (line.HasMore()) words.push_back(line.Word());
        SkeletonClip::Motion motion;
        for (const std::string_view word : words) {
            const size_t colon = word.find(':');
            const auto index = float(motion.sprites.size());
            const float time = colon == word.npos ? duration * index / float(words.size())
                                                  : line.ToNumber(word.substr(0, colon));
            motion.curve.keys.push_back({time, index, std::nullopt});
            // Without a colon, npos + 1 wraps to 0 and the whole word is the name.
            motion.sprites.push_back(FindSprite(word.substr(colon + 1), line));
        }
        return {motion};
    }

    void LinkParents() {
        for (const auto& [child, parent, line] : parentages) {
            const int parentIndex = RequirePart(parent, line);
            // Climbs from the new parent to the root. After 'a on b', linking 'b on a' climbs from
            // a to b, meets the child and fails. Every link is checked before it is set, so the
            // climb always ends.
            for (int above = parentIndex; above >= 0; above = data.parts[above].parent) {
                if (above == child) line.Fail("the part hangs on itself");
            }
            data.parts[child].parent = parentIndex;
        }
        AppendChildrenOf(-1);
    }

    // Lists a part and then its whole subtree, starting from the parts without a parent. Parts in
    // a circle would never be reached this way, so LinkParents must have refused them first.
    void AppendChildrenOf(int parent) {
        for (int index = 0; index < int(data.parts.size()); ++index) {
            if (data.parts[index].parent != parent) continue;
            data.parentsFirst.push_back(index);
            AppendChildrenOf(index);
        }
    }

    // Doubles as the check that a clip is open. Clips opened by one line share their duration, so
    // the first speaks for all.
    float OpenDuration(const ScriptLine& line) const {
        if (openClips.empty()) line.Fail("expected use, art, scale, mix, part, bone or clip");
        return data.clips[openClips.front()].duration;
    }

    int RequirePart(std::string_view name, const ScriptLine& line) const {
        const int index = data.PartIndex(name);
        if (index < 0) line.Fail(fmt::format("there is no part '{}'", name));
        return index;
    }

    const Sprite* FindSprite(std::string_view name, const ScriptLine& line) const {
        // A '-' stands for no picture; in a swap it hides the part from that key on.
        if (name == "-") return nullptr;
        // The prefix is joined as it stands, so it must bring its own slash: 'Buildings/' and
        // 'mill' make 'Buildings/mill'. A name that contains a slash ignores the prefix.
        const std::string path =
            name.find('/') == name.npos ? fmt::format("{}{}", artPrefix, name) : std::string(name);
        const Sprite* sprite = sources.findSprite(path);
        if (!sprite) line.Fail(fmt::format("there is no picture '{}'", path));
        return sprite;
    }

    // Held by reference, so the sources must outlive the reader.
    const SkeletonData::Sources& sources;
    /// Every file read so far, so that a fault found at the end can still name its line.
    std::deque<File> files;
    SkeletonData data;
    std::string_view artPrefix;
    std::vector<size_t> openClips;
    std::vector<Parentage> parentages;
};

/// Many figures use the same rigs, so each file is read from disk once.
std::optional<std::string> ReadSharedFile(std::string_view file) {
    static std::map<std::string, std::optional<std::string>, std::less<>> texts;
    auto entry = texts.find(file);
    // A missing file is remembered as well. Entries are never dropped, so a used file that changes
    // on disk is not read again by this process.
    if (entry == texts.end()) entry = texts.emplace(file, Resources::ReadFile(file)).first;
    return entry->second;
}

std::optional<SkeletonData> LoadSkeleton(std::string_view path) {
    // Static because the reader keeps only a reference. The skeleton's own file skips the shared
    // cache, as Find already keeps the finished result.
    static const SkeletonData::Sources sources{ReadSharedFile, Resources::FindSprite};
    auto text = Resources::ReadFile(SkeletonFile(path));
    if (!text) return std::nullopt;
    try {
        return SkeletonReader(sources).Read(path, std::move(*text));
    } catch (const ScriptError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

// Sets values rather than adding to them, and leaves channels without a motion as they were. The
// pose needs an entry for every part.
void SkeletonClip::Apply(float time, std::vector<PartPose>& pose) const {
    for (const Motion& motion : motions) {
        const float value = motion.curve.At(time);
        if (motion.sprites.empty()) {
            pose[motion.part][motion.channel] = value;
        } else {
            // The curve's value is cut to a whole index, so 2 picks the third picture; it must
            // stay within the list.
            pose[motion.part].sprite = motion.sprites[size_t(value)];
        }
    }
}

const SkeletonData* SkeletonData::Find(std::string_view path) {
    static std::map<std::string, std::optional<SkeletonData>, std::less<>> loaded;
    auto entry = loaded.find(path);
    // Failures are stored too, so a broken skeleton is read and logged once, not at every lookup.
    // Map entries never move, which keeps the returned pointers valid as more skeletons load.
    if (entry == loaded.end()) entry = loaded.emplace(path, LoadSkeleton(path)).first;
    return entry->second ? &*entry->second : nullptr;
}

SkeletonData SkeletonData::Read(std::string_view path, const Sources& sources) {
    auto text = sources.readFile(SkeletonFile(path));
    if (!text) throw ScriptError(SkeletonFile(path) + ": there is no such file");
    return SkeletonReader(sources).Read(path, std::move(*text));
}

// The pointer leads into `clips` and holds only until that vector changes.
const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &SkeletonClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

int SkeletonData::PartIndex(std::string_view name) const {
    const auto part = std::ranges::find(parts, name, &SkeletonPart::name);
    return part == parts.end() ? -1 : int(part - parts.begin());
}
