#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include "server_fixture.h"
#include "support/throwaway_certificate.h"

namespace {

/// The servers over HTTPS only, with a certificate of their own.
class OverTls : public ServerFixture {
protected:
    OverTls() : made(folder.Path()) {
        options.tlsCertificate = made.certificate;
        options.tlsKey = made.key;
        Start();
    }

    /// The suite that a client agrees on with the server when it offers only `suites` in
    /// `version`; empty when the server turns the handshake down.
    std::string Agreed(int version, const char* suites) const {
        const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()),
                                                                   &SSL_CTX_free);
        SSL_CTX_set_min_proto_version(context.get(), version);
        SSL_CTX_set_max_proto_version(context.get(), version);
        const int known = version == TLS1_3_VERSION
                              ? SSL_CTX_set_ciphersuites(context.get(), suites)
                              : SSL_CTX_set_cipher_list(context.get(), suites);
        EXPECT_EQ(known, 1) << "the client has no " << suites;

        const int sock = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(options.port)),
                            .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        SSL* connection = SSL_new(context.get());
        SSL_set_fd(connection, sock);
        const std::string agreed =
            SSL_connect(connection) == 1 ? SSL_get_cipher_name(connection) : "";
        SSL_free(connection);
        close(sock);
        return agreed;
    }

    ThrowawayCertificate made;
};

TEST_F(OverTls, OffersOnlyAuthenticatedEncryption) {
    for (const char* cbc : {"ECDHE-ECDSA-AES128-SHA", "ECDHE-ECDSA-AES256-SHA",
                            "ECDHE-ECDSA-AES128-SHA256", "ECDHE-ECDSA-AES256-SHA384"})
        EXPECT_EQ(Agreed(TLS1_2_VERSION, cbc), "") << cbc;
    for (const char* aead : {"ECDHE-ECDSA-AES128-GCM-SHA256", "ECDHE-ECDSA-AES256-GCM-SHA384",
                             "ECDHE-ECDSA-CHACHA20-POLY1305"})
        EXPECT_EQ(Agreed(TLS1_2_VERSION, aead), aead);
    for (const char* aead : {"TLS_AES_128_GCM_SHA256", "TLS_CHACHA20_POLY1305_SHA256"})
        EXPECT_EQ(Agreed(TLS1_3_VERSION, aead), aead);

    // Whatever else a client of TLS 1.2 offers, the server takes one of those.
    EXPECT_THAT(Agreed(TLS1_2_VERSION, "ALL:COMPLEMENTOFALL:!AESGCM:!CHACHA20"), IsEmpty());
}

}  // namespace
