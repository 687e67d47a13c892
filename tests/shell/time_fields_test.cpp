// Every moment that the game keeps, reads from its tables or sends is 64-bit: a 32-bit one runs
// out on 19 January 2038. These walk the save record, the tables' columns and the protocol's
// messages by name and type, so that a new field of 32 bits named as a time fails here.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <set>
#include <string>
#include <vector>

#include "app/user_vo.h"
#include "base/record_json.h"
#include "config/table_schema.h"
#include "net/proto/account.pb.h"
#include "net/proto/arena.pb.h"
#include "net/proto/common.pb.h"
#include "net/proto/friend.pb.h"
#include "net/proto/gm.pb.h"
#include "net/proto/mail.pb.h"
#include "net/proto/notice.pb.h"
#include "net/proto/player.pb.h"

namespace {

std::string Lower(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

/// Named as a moment rather than as a length of time or a count of times. `owner` is the record,
/// table or message that holds the field.
bool NamesAMoment(std::string_view owner, std::string_view name) {
    // Lengths of time and counts whose names end as a moment's would.
    static const std::set<std::string> kNotMoments = {
        "refreshtime",         // hours before a shop's offer comes back
        "rewardrumtime",       // seconds of rum that a stage pays
        "questbasetime",       // seconds that a trade route takes
        "gametime",            // seconds played
        "knifegametime",       // seconds played at the mini-game
        "acctime",             // seconds of rum gathered
        "timelimit",           // seconds that a task allows
        "ocupystagecfg.time",  // seconds that a conquest level lasts
        "packperiodcfg.time",  // how many times a periodic pack sells
    };
    const std::string lower = Lower(name);
    if (kNotMoments.contains(lower) || kNotMoments.contains(Lower(owner) + "." + lower))
        return false;
    return lower.ends_with("time") || lower.ends_with("timestamp") || lower.ends_with("date") ||
           name.ends_with("Ts");
}

template <class T>
constexpr bool kNarrow = std::is_same_v<T, int> || std::is_same_v<T, unsigned> ||
                         std::is_same_v<T, float> || std::is_same_v<T, int16_t>;

/// Walks a record's types, however deep, and lists the narrow ones named as moments.
struct NarrowMoments {
    std::vector<std::string> found;
    std::set<std::string_view> walked;

    template <class T>
    void Walk(std::string path) {
        if constexpr (Record<T>) {
            if (!walked.insert(T::kRecordName).second) return;
            T sample;
            ForEachField(sample, [&](std::string_view name, auto& field) {
                using Field = std::remove_cvref_t<decltype(field)>;
                const std::string where = std::string(T::kRecordName) + "." + std::string(name);
                if (kNarrow<Field> && NamesAMoment(T::kRecordName, name)) found.push_back(where);
                Walk<Field>(where);
            });
        } else if constexpr (SharedValue<T>) {
            Walk<typename T::element_type>(path);
        } else if constexpr (ListValue<T>) {
            Walk<typename T::value_type>(path);
        } else if constexpr (MapValue<T>) {
            Walk<typename T::Entry::second_type>(path);
        }
    }
};

TEST(TimeFields, SavedMomentsAre64Bit) {
    NarrowMoments walk;
    walk.Walk<UserVo>("UserVo");
    EXPECT_GT(walk.walked.size(), 50u) << "the walk missed the record's parts";
    EXPECT_EQ(walk.found, std::vector<std::string>{});
}

TEST(TimeFields, TableMomentsAre64Bit) {
    std::vector<std::string> found;
    int moments = 0;
    for (const TableSchema& table : TableSchema::All()) {
        for (const TableSchema::Column& column : table.columns) {
            if (!NamesAMoment(table.name, column.name)) continue;
            ++moments;
            if (column.type != CellType::Long)
                found.push_back(std::string(table.name) + "." + std::string(column.name));
        }
    }
    EXPECT_GT(moments, 20);
    EXPECT_EQ(found, std::vector<std::string>{});
}

void ListNarrowMoments(const google::protobuf::Descriptor& message, std::vector<std::string>& found,
                       int& moments) {
    using google::protobuf::FieldDescriptor;
    for (int i = 0; i < message.field_count(); ++i) {
        const FieldDescriptor& field = *message.field(i);
        if (!NamesAMoment(message.name(), field.name())) continue;
        ++moments;
        if (field.cpp_type() != FieldDescriptor::CPPTYPE_INT64) found.push_back(field.full_name());
    }
    for (int i = 0; i < message.nested_type_count(); ++i)
        ListNarrowMoments(*message.nested_type(i), found, moments);
}

TEST(TimeFields, SentMomentsAre64Bit) {
    // One message of each file, for its file's descriptor.
    const std::vector<const google::protobuf::FileDescriptor*> files = {
        message::Login::descriptor()->file(),       message::ArenaLoad::descriptor()->file(),
        message::MsgMailItem::descriptor()->file(), message::FriendLoad::descriptor()->file(),
        message::GmSendMail::descriptor()->file(),  message::MailLoad::descriptor()->file(),
        message::TextNotice::descriptor()->file(),  message::Tick::descriptor()->file(),
    };
    std::vector<std::string> found;
    int moments = 0;
    for (const google::protobuf::FileDescriptor* file : files) {
        for (int i = 0; i < file->message_type_count(); ++i)
            ListNarrowMoments(*file->message_type(i), found, moments);
    }
    EXPECT_GE(moments, 9);
    EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
