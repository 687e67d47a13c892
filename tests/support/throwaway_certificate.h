/*
 * Builds a key pair and an X.509 certificate in memory with OpenSSL, signs the certificate with
 * that same key and writes both as PEM files into the given folder. All the work happens in the
 * constructor, which throws if signing or writing fails; afterwards only the two paths remain. The
 * files are not deleted here, so the folder's owner has to do that.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

/// A certificate for 127.0.0.1, signed by itself, and its key: made for one test, in its folder.
struct ThrowawayCertificate {
    enum class Kind { Ecdsa, Rsa };

    explicit ThrowawayCertificate(const std::filesystem::path& folder, Kind kind = Kind::Ecdsa)
        : certificate(folder / "certificate.pem"), key(folder / "key.pem") {
        const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> pair(
            kind == Kind::Rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256"), &EVP_PKEY_free);
        const std::unique_ptr<X509, void (*)(X509*)> signed_(X509_new(), &X509_free);
        X509* made = signed_.get();
        // The field counts from zero, so 2 means version 3, the one that allows extensions.
        X509_set_version(made, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
        // Valid from an hour ago until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(made), -3600);
        X509_gmtime_adj(X509_getm_notAfter(made), 3600);
        X509_set_pubkey(made, pair.get());
        X509_NAME* name = X509_get_subject_name(made);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which makes it self-signed.
        X509_set_issuer_name(made, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
        // Clients match an IP address against the alternative name, and CA:TRUE lets the
        // certificate act as its own root.
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(made, extension, -1);
            // X509_add_ext stores a copy, so this one is still ours to free.
            X509_EXTENSION_free(extension);
        }
        // Signing comes last because the signature covers all the fields set above.
        if (!pair || !X509_sign(made, pair.get(), EVP_sha256()))
            throw std::runtime_error("cannot make a certificate");
        Write(certificate, [&](FILE* file) { return PEM_write_X509(file, made); });
        // No cipher is given, so the key is written unencrypted and loads without a password.
        Write(key, [&](FILE* file) {
            return PEM_write_PrivateKey(file, pair.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
    }

    std::filesystem::path certificate, key;

private:
    // The writer answers 1 on success, as the PEM functions do. The file is closed before the
    // throw.
    template <class Writer>
    static void Write(const std::filesystem::path& path, Writer write) {
        FILE* file = std::fopen(path.c_str(), "w");
        const bool written = file && write(file) == 1;
        if (file) std::fclose(file);
        if (!written) throw std::runtime_error("cannot write " + path.string());
    }
};
