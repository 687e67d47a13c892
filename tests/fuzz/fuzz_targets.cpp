/*
 * Feeds arbitrary bytes to the readers of outside input, all in one process and against one booted
 * game. Prepare fixes the clock, the random seed and the order of HTTP work, then starts the game
 * headless against the scripted server in `parrot`, with its data in `folder`. The targets share
 * that game, so what one input changes can still be there for the next. A target reports a fault
 * by letting an exception out. Where a reply is needed, the parrot learns it first, then the call
 * is made, and HTTP is settled before the result is judged.
 */
#include "fuzz/fuzz_targets.h"

#include <google/protobuf/text_format.h>

#include <mutex>

#include "app/launch.h"
#include "app/user_vo.h"
#include "base/codecs.h"
#include "base/files.h"
#include "base/log.h"
#include "base/record_json.h"
#include "base/strings.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "cards/card.h"
#include "cards/foreign_card.h"
#include "config/config_manager.h"
#include "config/dynamic_packet.h"
#include "engine/scene/scene.h"
#include "net/client/net_utils.h"
#include "net/client/server_api.h"
#include "net/friends/friends_mgr.h"
#include "net/mail/mail_mgr.h"
#include "net/proto/account.pb.h"
#include "server/game/game_server.h"
#include "shell/game.h"
#include "shell/user.h"
#include "support/scripted_server.h"

namespace {

namespace protobuf = google::protobuf;

// Earlier than the expiredTs of 2000000000 that MailTemplateFiles gives its mails, so they have
// not run out when they are claimed.
constexpr int64_t kStartTime = 1'799'064'000;
constexpr int64_t kFirstPlayer = 100'000'001;

// Throws rather than aborts, so the replay test can report the input and go on to the next file.
void Check(bool holds, const char* fault) {
    if (!holds) throw std::logic_error(fault);
}

void CheckBalances() {
    Check(Game::user->Coin() >= 0 && Game::user->Rum() >= 0 && Game::user->AdCounter() >= 0,
          "a balance is negative");
    for (const auto& prop : Game::user->BagPropVos()) Check(prop->count >= 0, "the bag is in debt");
}

/// "FriendDel targetPlayerId: 7" is an operation and its message, which is `Up` or `Down`. What is
/// not in protobuf's text form goes out as the bytes that it is.
RequestFrame ReadOperation(const std::string& input, const char* direction) {
    // Without a space or newline the search gives npos, which the min turns into the size: "Tick"
    // becomes the method "Tick" with an empty message. The second min keeps substr from starting
    // past the end, where it would throw.
    const size_t end = std::min(input.find_first_of(" \n"), input.size());
    RequestFrame frame{input.substr(0, end), input.substr(std::min(end + 1, input.size()))};
    const auto* type = protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
        fmt::format("message.{}.{}", frame.method, direction));
    if (!type) return frame;
    const std::unique_ptr<protobuf::Message> message(
        protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    // Parsed into `message` and not into the frame, so a parse that fails halfway leaves the
    // frame's bytes as they came.
    if (protobuf::TextFormat::ParseFromString(frame.message, message.get())) {
        frame.message = message->SerializeAsString();
    }
    return frame;
}

/// A server that lets anyone in, and then says whatever it has been told to.
class Parrot {
public:
    // The reply is decoded before the lock is taken, so the lock covers only the exchange that
    // Answer must not see half done. Without `anyFile` the file served before is emptied.
    void Learn(const std::string& operation, const std::string& anyFile = "") {
        const RequestFrame frame = ReadOperation(operation, "Down");
        const std::scoped_lock lock(mutex);
        reply = frame;
        file = anyFile;
    }
    const std::string& Url() const { return server.url; }

private:
    // A GET receives the file whatever its path. Any other request gets the learned message only
    // if it asks for that very operation, and empty data otherwise.
    std::string Answer(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        if (request.method == "GET") return file;
        const auto asked = RequestFrame::FromBase64(RequestVo::FromJson(request.body)->data);
        // Tested before the learned reply, so an input that is itself a Login answer is stored but
        // never sent, and the game can sign in again.
        if (asked->method == "Login") return ResponseVo{.data = login.message}.ToJson();
        return ResponseVo{.data = asked->method == reply.method ? reply.message : ""}.ToJson();
    }

    // The server is declared last, so it is built after the fields that Answer reads and destroyed
    // before them.
    const RequestFrame login = ReadOperation("Login res { userId: 100000001 }", "Down");
    std::mutex mutex;
    RequestFrame reply;
    std::string file;
    ScriptedServer server{[this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Answer(request), "application/json");
    }};
};

/// The real game server with two players on it, the first of them a game master.
class Harbour {
public:
    explicit Harbour(const std::filesystem::path& folder)
        : game({.dataDir = folder,
                .contentDir = AssetsFolder() / "Server",
                .gameMasters = {kFirstPlayer},
                .loadRules = server::GameRules::FromTables,
                .sendsWelcomeMail = true}) {
        for (int player : {0, 1}) LogIn(player);
    }

    // A refusal is a fair answer to a bad request; only an internal error counts as a fault.
    ResponseVo Post(const std::string& body) {
        const ResponseVo answer = game.Answer(body);
        Check(answer.code != ServerCode::INTERNAL_SERVER_ERROR, "the server failed");
        return answer;
    }

    // Wraps the frame in the player's own session and signature, so that the operation is what
    // varies and not its envelope. LogIn comes through here too, while the session is still empty.
    ResponseVo Call(int player, const RequestFrame& frame) {
        RequestVo request{.data = frame.ToBase64(),
                          .userId = kFirstPlayer + player,
                          .sessionId = sessions[player],
                          .gameId = ConstDefine::GameId};
        request.sign = request.Signature();
        return Post(request.ToJson());
    }

private:
    void LogIn(int player) {
        const auto login = ReadOperation(fmt::format("Login identifier: 'p{}'", player), "Up");
        message::Login::Down down;
        Check(down.ParseFromString(Call(player, login).data) && down.has_res(), "no login");
        sessions[player] = down.res().sessionid();
    }

    server::GameServer game;
    std::array<std::string, 2> sessions;
};

// Neither exists until Prepare emplaces it. Finish destroys the server first, then the folder.
std::optional<TemporaryFolder> folder;
std::optional<Parrot> parrot;

void Configuration(const std::string& input) {
    // A ConfigError is the reader's proper refusal and ends the attempt quietly; any other
    // exception leaves the target. Clearing first keeps the tables of one attempt out of the next.
    const auto attempt = [](const auto& load) {
        ConfigManager::Clear();
        try {
            load();
        } catch (const ConfigError&) {
        }
    };
    attempt([&] { ConfigManager::LoadBytes(input); });
    // Hardly any changed file gets past the checksum of its compression.
    DynamicPacket body(input);
    attempt([&] { ConfigManager::Deserialize(body); });
}

// Text that is refused ends here without a fault. What is accepted must read back from both of its
// saved forms, though the contents are not compared.
void SaveRecord(const std::string& input) {
    const auto record = UserVo::FromText(input);
    if (!record) return;
    Check(UserVo::FromText(record->ToText()).has_value(), "a save does not read back");
    // The server's copy refuses a balance that no play reaches, which a text can hold.
    Check(UserVo().FromKeyValues(record->ToKeyValues()) || record->HasImpossibleBalance(),
          "a save's fields do not read back");
}

/// Lines of "name=text". Lists and records are packed, as the server keeps them.
void FieldMap(const std::string& input) {
    ServerFields fields;
    for (std::string_view line : SplitViews(input, '\n')) {
        // Splits at the first sign: "coin=5=6" gives "coin" and "5=6", and a line with no sign is
        // all name with an empty text.
        const size_t sign = std::min(line.find('='), line.size());
        const std::string text(line.substr(std::min(sign + 1, line.size())));
        const bool isJson = text.starts_with('{') || text.starts_with('[');
        fields.Add(std::string(line.substr(0, sign)), isJson ? EncodeBase64(Gzip(text)) : text);
    }
    UserVo record;
    record.FromKeyValues(fields);
    Check(UserVo::FromText(record.ToText()).has_value(), "the server's copy cannot be saved");
}

// Reads the input first as a whole envelope, then as the message inside a well-formed one. Its
// first word picks the call that asks for it; a method without a branch here is learned but not
// asked for.
void ServerAnswer(const std::string& input) {
    ResponseVo::FromJson(input);
    parrot->Learn(input);
    ServerAPI& api = *Game::serverAPI;
    const std::string method = ReadOperation(input, "Down").method;
    if (method == "FriendLoad") Game::friendsMgr->LoadFriends(&api, {});
    if (method == "MailLoad") Game::mailMgr->LoadMail();
    if (method == "ProfileGet") api.GetProfile(&api, 1, PlayerTeamType::Normal, {}, {});
    if (method == "ArenaLoadFightHistory") api.GetRecordList(&api, {}, {});
    if (method == "ArenaLoadRankList") api.GetRankList(&api, 1, 100, {}, {});
    if (method == "ActivityRankList") api.GetEventRankList(&api, "key", 1, 100, {}, {});
    if (method == "DataGet") api.LoadData(&api, {"stage"}, {}, {});
    if (method == "Tick") api.SendPingTick();
    Http::Settle();
    CheckBalances();
}

/// Another player's team, which then fights itself.
void ForeignCards(const std::string& input) {
    // Called once for each side, so the teams share no Card and a blow to one cannot land on both.
    const auto read = [&] {
        CardVoList cards = FromJsonText<CardVoList>(input).value_or(CardVoList());
        SanitizeForeignCards(cards);
        // Cuts a longer list and pads a shorter one with null. Text that does not parse gives an
        // empty list, and so a team of empty places.
        cards.resize(BattleMgr::MaxUnitCount);
        BattleMgr::Cards team;
        for (const auto& vo : cards)
            team.push_back(vo ? std::make_shared<Card>(vo, true) : nullptr);
        return team;
    };
    const auto battle = std::make_shared<BattleData>();
    battle->battleType = BattleType::PvP;
    battle->battleFunctionType = BattleFunctionType::FriendPk;
    battle->randSeed = 1;
    Game::battleMgr->Init(read(), read(), battle);
    Game::battleMgr->StartBattle();
    // A misfit shows in the log and not as an exception, so it is turned into one here.
    Check(Log::TakeErrors().empty(), "a card that was let in does not fit the tables");
}

/// One file serves as both the templates and their texts; the mails made from it are claimed.
void MailTemplateFiles(const std::string& input) {
    if (!MailTemplates::ParseConfigs(input)) return;
    // Learned before Init, which has to find the mails and the file waiting on the server.
    parrot->Learn(R"(MailLoad
        mails { id: 1 tplId: 1 expiredTs: 2000000000 }
        mails { id: 2 tplId: 2 expiredTs: 2000000000 pms: '{"score":"1200","seasonId":"3"}' })",
                  input);
    Game::mailMgr->Init(Game::user->MailVo());
    Http::Settle();
    Game::mailMgr->ReadAndClaimAll({});
    Http::Settle();
    Scene::Step(1);
    CheckBalances();
}

/// Each line is a request, and the two players take turns.
void ServerRequests(const std::string& input) {
    // A new folder and server for each input, so nothing carries over. The folder is declared
    // first and outlives the server that uses it.
    const TemporaryFolder data;
    Harbour harbour(data.Path());
    // The whole input goes in once as a bare body, before its lines are sent as signed calls.
    harbour.Post(input);
    for (int player = 0; const std::string& line : Split(input, '\n')) {
        harbour.Call(player++ % 2, ReadOperation(line, "Up"));
    }
}

}  // namespace

void FuzzTargets::Prepare() {
    protobuf::SetLogHandler(nullptr);
    Log::SetConsoleLevel(Log::Level::Off);
    // Set before the game boots, so that its start already runs on the virtual clock, the fixed
    // seed and HTTP in lockstep.
    Clock::UseVirtual(kStartTime);
    Random::Seed(1);
    Http::SetLockstep(true);

    UserVo record;
    record.stage = FriendsMgr::UnlockStage;
    Launch::Start({.dataDir = folder.emplace().Path(),
                   .headless = true,
                   .serverUrl = parrot.emplace().Url(),
                   .startRecord = record.ToText()});
    while (!Launch::IsReady() && !Launch::IsHalted()) Scene::Step();
    // The loop also ends on a halted start, which is told apart here. Offline, the targets would
    // not reach the server's answers.
    Check(Launch::IsReady() && Game::serverAPI->IsOnline(), "the game did not start");
    // Drops the errors of the boot, which ForeignCards would otherwise blame on its first input.
    Log::TakeErrors();
}

void FuzzTargets::Finish() {
    parrot.reset();
    folder.reset();
}

const std::map<std::string, FuzzTargets::Target>& FuzzTargets::All() {
    // The keys are also the folder names of the kept inputs, so a new target needs a folder to
    // match.
    static const std::map<std::string, Target> targets{
        {"config", Configuration},   {"save", SaveRecord},    {"fields", FieldMap},
        {"answers", ServerAnswer},   {"cards", ForeignCards}, {"mail", MailTemplateFiles},
        {"requests", ServerRequests}};
    return targets;
}
