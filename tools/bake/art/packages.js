// The illustrations and fonts that arrive as packages.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

export const fonts = {
  title: require.resolve('@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf'),
  body: require.resolve('@expo-google-fonts/fredoka/600SemiBold/Fredoka_600SemiBold.ttf'),
};

/** Changes whenever an update of a package could change a rendered pixel. */
export const packageVersions = [
  '@resvg/resvg-js',
  '@iconify-json/fluent-emoji',
  '@expo-google-fonts/lilita-one',
  '@expo-google-fonts/fredoka',
].map((name) => require(`${name}/package.json`).version).join();

let collection;

/** The package picture of that name as `{ viewBox, body }`, or undefined. */
export function findPicture(name) {
  // The collection is 100 MB of JSON, so a bake that renders no picture never reads it.
  collection ??= JSON.parse(readFileSync(require.resolve('@iconify-json/fluent-emoji/icons.json'), 'latin1'));
  const icon = collection.icons[collection.aliases?.[name]?.parent ?? name];
  if (!icon) return undefined;
  return { viewBox: [0, 0, icon.width ?? collection.width, icon.height ?? collection.height], body: icon.body };
}
