/*
 * Trims protobuf messages on their wire bytes and writes them to the log in short form.
 * `WithinBounds` walks an answer field by field before any message is built from it and returns a
 * copy whose bounded lists stop at their bounds. Inside a packed list `FirstNumbers` finds where
 * to cut, and `AppendVarint` writes the new header for what is left. `LogRequest` and `LogReply`
 * share `Summary`, which works by reflection and so needs no code per message type. No state is
 * kept between calls.
 */
#include "net/client/operation.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "base/log.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;

/// The bytes of one element of a packed list of numbers of this kind; 0 for a varint.
int FixedSize(FieldDescriptor::Type type) {
    switch (type) {
        case FieldDescriptor::TYPE_FIXED32:
        case FieldDescriptor::TYPE_SFIXED32:
        case FieldDescriptor::TYPE_FLOAT: return 4;
        case FieldDescriptor::TYPE_FIXED64:
        case FieldDescriptor::TYPE_SFIXED64:
        case FieldDescriptor::TYPE_DOUBLE: return 8;
        default: return 0;
    }
}

/// The first numbers of a packed list, as many as there is room for.
struct FirstNumbers {
    // Walks the whole list even when `room` is 0, so that `beyond` is a full count and a damaged
    // tail is noticed. With varints 05 AC 02 07 and a room of 2, the numbers 5 and 300 are kept,
    // `bytes` is the first 3 bytes and `beyond` is 1.
    FirstNumbers(std::string_view packed, FieldDescriptor::Type type, int room) {
        const int fixed = FixedSize(type);
        CodedInputStream in(reinterpret_cast<const uint8_t*>(packed.data()),
                            static_cast<int>(packed.size()));
        size_t keptBytes = 0;
        while (static_cast<size_t>(in.CurrentPosition()) < packed.size()) {
            uint64_t number = 0;
            // A number cut short makes the list unsound: 10 bytes of a 4-byte kind fail at the
            // third element. `bytes` then stays empty although `kept` may already have counted, so
            // `isSound` must be checked first.
            if (fixed > 0 ? !in.Skip(fixed) : !in.ReadVarint64(&number)) {
                isSound = false;
                return;
            }
            if (kept < room) {
                ++kept;
                keptBytes = static_cast<size_t>(in.CurrentPosition());
            } else {
                ++beyond;
            }
        }
        // This is a view into the caller's buffer, valid only as long as that buffer is.
        bytes = packed.substr(0, keptBytes);
    }

    bool isSound = true;
    std::string_view bytes;
    int kept = 0;
    int64_t beyond = 0;
};

// Seven bits go out per byte, lowest first, with the top bit set on each byte but the last. 300
// becomes AC 02; the cast drops the higher bits, which later rounds write.
void AppendVarint(std::string& out, uint64_t number) {
    for (; number >= 0x80; number >>= 7) out += static_cast<char>(number | 0x80);
    out += static_cast<char>(number);
}

/// A message is logged as its size and the shape of its fields: numbers by value, texts by length,
/// lists by count. Writing out whole replies took a busy frame 15% of its time, and a text may be
/// the account's credential, which must never reach the log.
void AddSummary(const google::protobuf::Message& message, std::string& summary) {
    const google::protobuf::Reflection& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // Only fields that are set are listed, so a field missing from the log line was unset or
    // empty.
    reflection.ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        // The last character tells whether a space is due, which also works inside a nested
        // message, as it appends to the same string: `id=7 info{name(3 bytes) list[2]}`.
        summary += summary.empty() || summary.back() == '{' ? "" : " ";
        summary += field->name();
        // Lists must leave before the switch, because its getters are for single fields and abort
        // on a repeated one. A map counts as a list here.
        if (field->is_repeated()) {
            summary += fmt::format("[{}]", reflection.FieldSize(message, field));
            continue;
        }
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                summary += fmt::format("={}", reflection.GetInt32(message, field));
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                summary += fmt::format("={}", reflection.GetInt64(message, field));
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                summary += fmt::format("={}", reflection.GetUInt32(message, field));
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                summary += fmt::format("={}", reflection.GetUInt64(message, field));
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                summary += fmt::format("={}", reflection.GetDouble(message, field));
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                summary += fmt::format("={}", reflection.GetFloat(message, field));
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                summary += fmt::format("={}", reflection.GetBool(message, field));
                break;
            case FieldDescriptor::CPPTYPE_ENUM:
                summary += fmt::format("={}", reflection.GetEnumValue(message, field));
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                summary += fmt::format(
                    "({} bytes)", reflection.GetStringReference(message, field, nullptr).size());
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                summary += '{';
                AddSummary(reflection.GetMessage(message, field), summary);
                summary += '}';
                break;
        }
    }
}

std::string Summary(const google::protobuf::Message& message) {
    std::string summary;
    AddSummary(message, summary);
    return summary;
}

}  // namespace

std::optional<std::string> WithinBounds(std::string_view bytes,
                                        const google::protobuf::Descriptor& type,
                                        std::span<const ListBound> bounds, int64_t& skipped) {
    skipped = 0;
    // This check looks at the type, not at the bytes, so it reports a list even when the answer
    // does not carry it. Reading goes on, and that list is kept whole.
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& field = *type.field(i);
        if (field.is_repeated() &&
            std::ranges::find(bounds, field.number(), &ListBound::field) == bounds.end())
            Log::Error("The list {} of {} is read without a bound", field.name(), type.full_name());
    }
    // The stream counts its bytes in an `int`.
    if (bytes.size() > INT_MAX) return std::nullopt;

    // Entries read so far, one count per bound, for the whole message: the wire may split a list
    // into several pieces. With a bound of 5, a packed piece of 3 leaves room for 2 numbers of the
    // next.
    std::vector<int> read(bounds.size());
    std::string kept;
    CodedInputStream in(reinterpret_cast<const uint8_t*>(bytes.data()),
                        static_cast<int>(bytes.size()));
    while (true) {
        const int begin = in.CurrentPosition();
        const uint32_t tag = in.ReadTag();
        if (tag == 0) break;
        if (!WireFormatLite::SkipField(&in, tag)) return std::nullopt;
        // Tag and value together, so that a kept field can be copied unchanged.
        const std::string_view whole = bytes.substr(begin, in.CurrentPosition() - begin);

        const int number = static_cast<int>(WireFormatLite::GetTagFieldNumber(tag));
        const auto bound = std::ranges::find(bounds, number, &ListBound::field);
        if (bound == bounds.end()) {
            kept += whole;
            continue;
        }
        int& count = read[bound - bounds.begin()];
        const int room = bound->most - count;
        const FieldDescriptor* field = type.FindFieldByNumber(number);
        // The wire type decides, not the declaration, since a list of numbers may arrive packed or
        // one by one. Texts and messages are length-delimited too but not packable, so each of
        // them counts as one entry.
        const bool isPacked =
            field && field->is_packable() &&
            WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
        if (!isPacked) {
            if (room > 0) {
                kept += whole;
                ++count;
            } else {
                ++skipped;
            }
            continue;
        }
        // A packed list of numbers is one field, whose numbers are kept up to the room left.
        CodedInputStream head(reinterpret_cast<const uint8_t*>(whole.data()),
                              static_cast<int>(whole.size()));
        // The header is read again only to find where the numbers begin; `SkipField` has already
        // accepted it.
        uint32_t length = 0;
        head.ReadTag();
        head.ReadVarint32(&length);
        const FirstNumbers first(whole.substr(head.CurrentPosition()), field->type(), room);
        if (!first.isSound) return std::nullopt;
        skipped += first.beyond;
        count += first.kept;
        if (first.kept == 0) continue;
        // The tag is unchanged, but the length must be that of the bytes kept, or the parser would
        // take the following fields for numbers.
        AppendVarint(kept, tag);
        AppendVarint(kept, first.bytes.size());
        kept += first.bytes;
    }
    // A tag of 0 ends the bytes only where they end; elsewhere it is no message.
    if (static_cast<size_t>(in.CurrentPosition()) != bytes.size()) return std::nullopt;
    return kept;
}

// `Operation::Send` calls this before the request is handed on, so a request dropped while offline
// still leaves its line.
void LogRequest(const std::string& method, const google::protobuf::Message& up) {
    Log::Info("SendToServer=>###{}###=>{}", method, Summary(up));
}

// The reply has been through `WithinBounds` by now, so the list counts shown are those after
// trimming.
void LogReply(const std::string& method, const google::protobuf::Message& down) {
    Log::Info("ReceivedFromServer<=&&&&{}&&&&&<={}", method, Summary(down));
}
