#pragma once

/// A change of the sponge and of a band on it.
class ISpongeAnimation {
public:
    virtual ~ISpongeAnimation() = default;

    /// An animation plays once; a second call throws.
    virtual void Play() = 0;

protected:
    /// Throws when it has been called before.
    void MarkPlayed();

private:
    bool _played = false;
};
