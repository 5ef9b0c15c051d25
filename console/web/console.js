// The page's half of the console's platform (browser.cpp holds the other):
// the program's frames go to the terminal, the terminal's keys come back to
// the program as UTF-8 bytes, and a new size of the terminal wakes the
// program's wait as a happening. It decides nothing: the console does.
'use strict';

// For one run of the program on `term`; `ended()` when it is done.
// Given `typed` (the bytes of a run before), the run takes those as typed
// ahead and listens to no key: the same consultation again, at the size
// the terminal has now.
function quiravelPlatform(term, ended, typed = null) {
  const encoder = new TextEncoder();
  let keys = typed ?? new Uint8Array(0);  // typed and not yet taken by the program
  let received = keys;                    // every byte typed in this run
  let resized = false;
  let wake = null;                        // ends the wait under way, if any
  let abandoned = false;                  // a newer run has the terminal

  const append = (to, more) => {
    const all = new Uint8Array(to.length + more.length);
    all.set(to);
    all.set(more, to.length);
    return all;
  };
  const typing = typed ? { dispose: () => {} } : term.onData((data) => {
    const more = encoder.encode(data);
    keys = append(keys, more);
    received = append(received, more);
    if (wake) wake();
  });

  // What the wait returns to browser.cpp: a count of bytes, -1 when it ran
  // out, -2 for a new size.
  const take = (into) => {
    if (resized) {
      resized = false;
      return -2;
    }
    if (keys.length === 0) return -1;
    const count = Math.min(keys.length, into.length);
    into.set(keys.subarray(0, count));
    keys = keys.slice(count);
    return count;
  };

  return {
    size: () => (term.cols << 16) | term.rows,
    write: (bytes) => {
      if (!abandoned) term.write(bytes);
      return true;
    },
    wait: (milliseconds, into) => {
      if (abandoned) return new Promise(() => {});
      if (resized || keys.length > 0 || milliseconds === 0) return take(into);
      return new Promise((resolve) => {
        const timer = milliseconds > 0 ? setTimeout(() => {
          wake = null;
          resolve(-1);
        }, milliseconds) : null;
        wake = () => {
          wake = null;
          if (timer !== null) clearTimeout(timer);
          resolve(take(into));
        };
      });
    },
    ended: () => {
      typing.dispose();
      if (!abandoned) ended();
    },
    // The page calls it once the terminal has its new size.
    resized: () => {
      resized = true;
      if (wake) wake();
    },
    // The bytes typed in this run, to run it again.
    typed: () => received,
    // Another run takes the terminal: this one writes nothing more and
    // waits for ever.
    abandon: () => {
      abandoned = true;
      typing.dispose();
      wake = null;
    },
  };
}
