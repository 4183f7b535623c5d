/*
 * Keeps a self-signed certificate and its key in a folder, and makes a new pair when the kept one
 * will not serve. certificateFor reads both files and has isGoodFor judge them; if they fail,
 * makeFor builds a pair that is written back for the next run. OpenSSL's objects are held in
 * Owned, so they are freed even when check throws.
 */
#include "wire/Certificate.h"

#include "common/PrivateFile.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace standin {

namespace {

constexpr char KEY_FILE[] = "standin-key.pem";
constexpr unsigned char SUBJECT[] = "Quontaplay stand-in";
constexpr long DAY_SECONDS = 24 * 60 * 60;
constexpr long LIFE_SECONDS = 365 * DAY_SECONDS;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("OpenSSL cannot make a certificate");
}

// The BIO reads the text in place, so the string must outlive it.
Owned<BIO> readerOf(const std::string& text)
{
    return {BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free_all};
}

template <class Write>
std::string pemFrom(Write write)
{
    const Owned<BIO> buffer(BIO_new(BIO_s_mem()), BIO_free_all);
    check(buffer && write(buffer.get()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &text);
    // The text belongs to the buffer, so it is copied out before the buffer is freed.
    return std::string(text, size);
}

bool isGoodFor(const Certificate& pem, const std::string& address)
{
    const Owned<X509> x509(PEM_read_bio_X509(readerOf(pem.certificate).get(), nullptr, nullptr, nullptr),
                           X509_free);
    const Owned<EVP_PKEY> key(PEM_read_bio_PrivateKey(readerOf(pem.key).get(), nullptr, nullptr, nullptr),
                              EVP_PKEY_free);
    std::time_t tomorrow = std::time(nullptr) + DAY_SECONDS;
    // A missing file arrives here as empty text, which parses to null, so the pointers are tested
    // first. A certificate with less than a day left is turned down, so that it does not run out
    // soon after the start.
    return x509 && key && X509_check_private_key(x509.get(), key.get()) == 1 &&
           X509_check_ip_asc(x509.get(), address.c_str(), 0) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(x509.get())) < 0 &&
           X509_cmp_time(X509_get0_notAfter(x509.get()), &tomorrow) > 0;
}

void addExtension(X509* x509, int kind, const std::string& value)
{
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()),
                                          X509_EXTENSION_free);
    // X509_add_ext stores a copy, so the extension is still ours to free.
    check(extension && X509_add_ext(x509, extension.get(), -1));
}

Certificate makeFor(const std::string& address)
{
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> owner(X509_new(), X509_free);
    X509* const x509 = owner.get();
    check(key && x509);

    X509_NAME* const name = X509_get_subject_name(x509);
    check(X509_set_version(x509, X509_VERSION_3) &&
          ASN1_INTEGER_set(X509_get_serialNumber(x509), std::time(nullptr)));
    // The name belongs to the certificate and must not be freed. It is filled in before it is
    // copied as the issuer, which makes subject and issuer the same, as self-signing needs.
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, SUBJECT, -1, -1, 0) &&
          X509_set_issuer_name(x509, name));
    // Starting a day back lets a client whose clock is somewhat slow accept it.
    check(X509_gmtime_adj(X509_getm_notBefore(x509), -DAY_SECONDS) &&
          X509_gmtime_adj(X509_getm_notAfter(x509), LIFE_SECONDS));
    addExtension(x509, NID_subject_alt_name, "IP:" + address);
    // Trusting it trusts this one server: its key can vouch for no other.
    addExtension(x509, NID_basic_constraints, "critical,CA:FALSE");
    // Signing comes last, because the signature covers the fields set above and a later change
    // would break it.
    check(X509_set_pubkey(x509, key.get()) && X509_sign(x509, key.get(), EVP_sha256()));

    return {pemFrom([&](BIO* out) { return PEM_write_bio_X509(out, x509); }), pemFrom([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

} // namespace

Certificate certificateFor(const std::string& address, const std::filesystem::path& folder)
{
    Certificate kept{readPrivateFile(folder / CERTIFICATE_FILE).value_or(""),
                     readPrivateFile(folder / KEY_FILE).value_or("")};
    if (isGoodFor(kept, address))
        return kept;

    Certificate made = makeFor(address);
    // If only the key gets written, it does not match the old certificate, and the next run makes
    // a new pair.
    writePrivateFile(folder / KEY_FILE, made.key);
    writePrivateFile(folder / CERTIFICATE_FILE, made.certificate);
    return made;
}

} // namespace standin
