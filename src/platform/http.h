#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class Owner;

/// The HTTP client. Transfers run without blocking and end inside `Pump`, on the main thread.
/// A completion is never called once its owner is gone, but the transfer itself goes on, so an
/// upload does not depend on the page that started it.
class Http {
public:
    /// Gets the body, or false and a description when the transfer failed or the status is an
    /// error.
    using Completion = std::function<void(bool ok, const std::string& text)>;

    static constexpr std::chrono::seconds kDefaultTimeOut{30};

    static void Get(Owner* owner, const std::string& url, Completion completion);
    /// Each header is a whole line, such as "Accept: application/json".
    static void Post(Owner* owner, const std::string& url, const std::string& body,
                     const std::vector<std::string>& headers, Completion completion);

    /// Moves the transfers on and calls the completions of those that ended. Once per frame.
    static void Pump();
    /// Pumps until nothing is in flight, what the completions send included, or `patience` is over.
    static void Settle(std::chrono::milliseconds patience = 4 * kDefaultTimeOut);
    static bool IsIdle();

    /// In lockstep `Pump` waits: it runs the transfers begun before it one after the other, in the
    /// order they were begun. Every answer then comes on the next frame however slow the network
    /// is, which makes runs on a virtual clock repeatable.
    static void SetLockstep(bool lockstep);
    /// How long, in real time, transfers begun from now on may take before they fail.
    static void SetTimeOut(std::chrono::milliseconds timeOut);
    /// From now on an HTTPS server must show a certificate signed by one in this PEM file, such as
    /// a friend's own, instead of one that the system trusts. Empty goes back to the system's.
    /// The check itself is never switched off.
    static void TrustOnly(const std::string& certificateFile);

    /// Percent-encodes a text for use in a query or a form.
    static std::string Escape(const std::string& text);
};
