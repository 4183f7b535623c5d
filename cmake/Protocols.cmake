# The message classes of the three servers, generated from their schemas.
