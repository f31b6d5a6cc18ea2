import { describe, expect, it } from 'vitest';
import { FILEDON_HOST_SUFFIX } from './settings';
import { absoluteUrl, httpsOrigin, isFiledonUrl, pictureUrl } from './urls';

const BASE = 'https://komiku.test/manga/one-piece/';

describe('pictureUrl', () => {
  it.each([
    ['https://cdn.test/a.jpg', undefined, 'https://cdn.test/a.jpg'],
    ['http://192.168.1.5/a.jpg', undefined, 'https://192.168.1.5/a.jpg'],
    ['http://cdn.test:8080/a.jpg', undefined, 'https://cdn.test:8080/a.jpg'],
    ['/img/a.jpg', undefined, null],
    ['a.jpg', undefined, null],
    ['/img/a.jpg', BASE, 'https://komiku.test/img/a.jpg'],
    ['//cdn.test/a.jpg', BASE, 'https://cdn.test/a.jpg'],
    ['data:image/png;base64,AAAA', undefined, null],
    ['', BASE, null],
  ])('%j against %j gives %j', (link, base, expected) => {
    expect(pictureUrl(link, base)).toBe(expected);
  });
});

describe('absoluteUrl', () => {
  it.each([
    ['/img/a.jpg', 'https://komiku.test/img/a.jpg'],
    ['//cdn.test/a.jpg', 'https://cdn.test/a.jpg'],
    ['chapter-2/', 'https://komiku.test/manga/one-piece/chapter-2/'],
    ['../genre/aksi/', 'https://komiku.test/manga/genre/aksi/'],
    ['http://other.test/x?y=1', 'http://other.test/x?y=1'],
    ['https://other.test', 'https://other.test/'],
    ['data:image/png;base64,AAAA', null],
    ['mailto:admin@komiku.test', null],
    ['javascript:alert(1)', null],
    ['', null],
    [null, null],
    [undefined, null],
    ['https://[bad', null],
  ])('%j against the page gives %j', (link, expected) => {
    expect(absoluteUrl(link, BASE)).toBe(expected);
  });

  it('gives null when the base itself cannot be parsed', () => {
    expect(absoluteUrl('/a', 'not a base')).toBeNull();
  });
});

describe('httpsOrigin', () => {
  it.each([
    ['https://otakudesu.test:443/anime/x/?page=2', 'https://otakudesu.test'],
    ['https://otakudesu.test:8443/a', 'https://otakudesu.test:8443'],
    ['HTTPS://Otakudesu.Test/', 'https://otakudesu.test'],
    ['http://otakudesu.test', null],
    ['otakudesu.test', null],
    ['/anime/x/', null],
    ['ftp://otakudesu.test', null],
    [443, null],
    [null, null],
    [{ href: 'https://otakudesu.test' }, null],
  ])('%j gives %j', (value, expected) => {
    expect(httpsOrigin(value)).toBe(expected);
  });
});

describe('isFiledonUrl', () => {
  it.each([
    [`https://${FILEDON_HOST_SUFFIX}/embed/abc`, true],
    [`https://cdn.${FILEDON_HOST_SUFFIX}/v/abc`, true],
    [`https://${FILEDON_HOST_SUFFIX}.evil.test/embed/abc`, false],
    [`https://evil.test/${FILEDON_HOST_SUFFIX}`, false],
    [`${FILEDON_HOST_SUFFIX}/embed/abc`, false],
    ['', false],
  ])('%j gives %j', (url, expected) => {
    expect(isFiledonUrl(url)).toBe(expected);
  });
});
