import { afterEach, describe, expect, it } from 'vitest';
import { KEPT_VIDEO_ORIGIN_KEY, keepVideoOrigin, warmVideoOrigin } from './videoOrigin';

const warming = () => [...document.head.querySelectorAll('link[rel="preconnect"]')].map((l) => l.getAttribute('href'));

afterEach(() => {
  localStorage.clear();
  document.head.replaceChildren();
});

describe('the origin of the last direct video', () => {
  it.each([
    ['an https file', 'https://cdn.filedon.co/v/ab.mp4?token=1', 'https://cdn.filedon.co'],
    ['a port', 'https://localhost:8443/video/1.mp4', 'https://localhost:8443'],
    ['plain http', 'http://cdn.filedon.co/v/ab.mp4', null],
    ['no address at all', 'not an address', null],
  ])('keeps %s as its origin only when it is https', (_, address, kept) => {
    keepVideoOrigin(address);
    expect(localStorage.getItem(KEPT_VIDEO_ORIGIN_KEY)).toBe(kept);
  });

  it.each([
    ['nothing kept', null, []],
    ['a kept origin', 'https://cdn.filedon.co', ['https://cdn.filedon.co']],
    ['an address with a path', 'https://cdn.filedon.co/v/', []],
    ['plain http', 'http://cdn.filedon.co', []],
    ['a script address', 'javascript:alert(1)', []],
  ])('warms a connection for %s only when it is an https origin exactly', (_, stored, links) => {
    if (stored !== null) localStorage.setItem(KEPT_VIDEO_ORIGIN_KEY, stored);
    warmVideoOrigin();
    expect(warming()).toEqual(links);
  });

  it('replaces the link of an earlier page, so each page opens its own connection', () => {
    keepVideoOrigin('https://cdn.filedon.co/v/ab.mp4');
    warmVideoOrigin();
    const first = document.head.querySelector('link');
    keepVideoOrigin('https://other.filedon.co/v/cd.mp4');
    warmVideoOrigin();
    expect(warming()).toEqual(['https://other.filedon.co']);
    expect(document.head.querySelector('link')).not.toBe(first);
  });
});
