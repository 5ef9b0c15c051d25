// The page's half of the console's platform (browser.cpp holds the other):
// the program's frames go to the terminal, the terminal's keys come back to
// the program as UTF-8 bytes, and a new size of the terminal wakes the
// program's wait as a happening. It decides nothing: the console does.
'use strict';

// For one run of the program on `term`; `ended()` when it is done.
function quiravelPlatform(term, ended) {
  const encoder = new TextEncoder();
  let keys = new Uint8Array(0);  // typed and not yet taken by the program
  let resized = false;
  let wake = null;               // ends the wait under way, if any

  const typing = term.onData((data) => {
    const more = encoder.encode(data);
    const all = new Uint8Array(keys.length + more.length);
    all.set(keys);
    all.set(more, keys.length);
    keys = all;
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
      term.write(bytes);
      return true;
    },
    wait: (milliseconds, into) => {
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
      ended();
    },
    // The page calls it once the terminal has its new size.
    resized: () => {
      resized = true;
      if (wake) wake();
    },
  };
}
