/*
 * Shows whether a client really checks certificates: a careful one breaks off the handshake, and
 * Handshakes stays at 0. The constructor makes the key, certificate and context, opens the
 * listener and then starts one thread that serves connections in turn. The destructor undoes this
 * in an order that lets the thread finish before anything it uses is freed.
 */
#pragma once
// A TLS server on 127.0.0.1 with a freshly made self-signed certificate, which no client should trust.
// It answers any request that gets through the handshake with "200 trusted".

#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace jv::test {

class TinyTlsServer {
public:
    TinyTlsServer() {
        _key = EVP_EC_gen("P-256");
        _certificate = MakeSelfSigned(_key);
        _context = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(_context, _certificate);
        SSL_CTX_use_PrivateKey(_context, _key);
        Listen();
        _thread = std::thread([this] { Serve(); });
    }

    ~TinyTlsServer() {
        // Set before the listener is shut down, so the thread, once woken from accept, finds a
        // reason to leave its loop.
        _stopping = true;
        ::shutdown(_listener, SHUT_RDWR);
        ::close(_listener);
        // Serve uses the context until it returns, so the join has to come before the frees.
        _thread.join();
        SSL_CTX_free(_context);
        X509_free(_certificate);
        EVP_PKEY_free(_key);
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }
    int Handshakes() const { return _handshakes; }

private:
    static X509* MakeSelfSigned(EVP_PKEY* key) {
        X509* certificate = X509_new();
        // The version field counts from zero, so 2 means X.509 v3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        // Valid from now for 3600 seconds, so expiry is not what makes a client refuse it.
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed. Signing
        // comes last because the signature covers the fields set above.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
        return certificate;
    }

    void Listen() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // The port was left at 0, so the system picks a free one at bind; asking for the socket's
        // name is how the server learns it for Url.
        socklen_t length = sizeof(address);
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        ::listen(_listener, 4);
    }

    void Serve() {
        while (!_stopping) {
            int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            SSL* tls = SSL_new(_context);
            SSL_set_fd(tls, connection);
            // A client that rejects the certificate never finishes its side of the handshake, so
            // this fails and nothing is counted.
            if (SSL_accept(tls) == 1) {
                ++_handshakes;
                char buffer[1024];
                SSL_read(tls, buffer, sizeof(buffer));
                const std::string reply = "HTTP/1.0 200 OK\r\nContent-Length: 7\r\n\r\ntrusted";
                SSL_write(tls, reply.data(), static_cast<int>(reply.size()));
                SSL_shutdown(tls);
            }
            SSL_free(tls);
            ::close(connection);
        }
    }

    EVP_PKEY* _key = nullptr;
    X509* _certificate = nullptr;
    SSL_CTX* _context = nullptr;
    int _listener = -1;
    int _port = 0;
    // Written by the destructor's thread and read by the serving one.
    std::atomic<bool> _stopping{false};
    std::atomic<int> _handshakes{0};
    std::thread _thread;
};

}  // namespace jv::test
