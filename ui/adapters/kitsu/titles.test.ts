import { describe, expect, it } from 'vitest';
import { baseTitle, normalizeTitle, titleSimilarity } from './titles';

describe('normalizeTitle', () => {
  it.each([
    ['Sousou no Frieren Sub Indo', 'sousounofrieren'],
    ['SOUSOU NO FRIEREN', 'sousounofrieren'],
    ['One Piece Episode 1100 Subtitle Indonesia', 'onepieceepisode1100'],
    ['Re:Zero kara Hajimeru Isekai Seikatsu 3rd Season', 'rezerokarahajimeruisekaiseikatsu3rdseason'],
    ['Pokémon', 'pokmon'],
    ['進撃の巨人', ''],
  ])('%j becomes %j', (text, expected) => {
    expect(normalizeTitle(text)).toBe(expected);
  });
});

describe('baseTitle', () => {
  it.each([
    ['Shingeki no Kyojin Season 3 Part 2', 'Shingeki no Kyojin'],
    ['Shingeki no Kyojin: The Final Season', 'Shingeki no Kyojin'],
    ['Shingeki no Kyojin The Final Season Kanketsu-hen', 'Shingeki no Kyojin'],
    ['Kimetsu no Yaiba 2nd Season', 'Kimetsu no Yaiba'],
    ['Mushoku Tensei S2', 'Mushoku Tensei'],
    ['Spy x Family Part2', 'Spy x Family'],
    ['Jujutsu Kaisen 0 Movie', 'Jujutsu Kaisen 0'],
    ['Tensura OVA 3', 'Tensura'],
    ['Bocchi the Rock! BD', 'Bocchi the Rock!'],
    ['Overlord IV', 'Overlord IV'],
    ['Jujutsu Kaisen 0 -Movie', 'Jujutsu Kaisen 0 -Movie'],
    ['Ovation Season', 'Ovation Season'],
    ['  Frieren  ', 'Frieren'],
  ])('%j reduces to %j', (text, expected) => {
    expect(baseTitle(text)).toBe(expected);
  });
});

describe('titleSimilarity', () => {
  it.each([
    ['abcd', 'abce', 4 / 6],
    ['abc', 'abcdef', 1],
    ['abcdef', 'abc', 1],
    ['frieren', 'frieren', 2],
    ['a', 'b', 0],
    ['', 'abc', 0],
    ['abc', '', 0],
    // Each pair of the second title serves once: "aa" appears once in "aab".
    ['aaaa', 'aab', (2 * 1) / (3 + 2)],
    ['night', 'nacht', (2 * 1) / (4 + 4)],
  ])('%j and %j score %d', (a, b, expected) => {
    expect(titleSimilarity(a, b)).toBeCloseTo(expected, 10);
  });
});
