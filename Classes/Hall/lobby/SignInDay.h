#pragma once

/// True the first time that it is called on a local calendar day on this device, whoever is logged in.
/// The day is stored at once, so a check that then fails is not made again before tomorrow.
bool claimTodaysSignInCheck();
