#pragma once

// TEMPORARY stand-ins for the entry points of the online service subsystem
// that the application object calls. They do nothing (the service client is
// never signed in); the real classes replace them, and this file goes, when
// that subsystem lands.

#include <QString>

class MOrrelInterface
{
public:
    // Connects the token refresh and loads the saved login: nothing yet.
    void initialize() {}
    bool isSignedIn() const { return false; }
    bool runSignInDialog() { return false; }
    void signOut() {}
    // Stores the login as the preferences allow: nothing to store yet.
    void saveLogin() {}
    void applyLoginOptions() {}
};
