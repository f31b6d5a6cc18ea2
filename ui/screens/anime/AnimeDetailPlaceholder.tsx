import { TitleHeroPlaceholder } from '../../components/TitleHero';

/** An anime's head while it loads: its facts take two lines. */
export function AnimeDetailPlaceholder() {
  return <TitleHeroPlaceholder factLines={2} />;
}
