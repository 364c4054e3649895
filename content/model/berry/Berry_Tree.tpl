{
 "name": "Berry_Tree",
 "components": [],
 "children": [
  {
   "name": "Trunk",
   "components": []
  },
  {
   "name": "Crown",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "Hua_01",
     "position": [
      0.6,
      1.6,
      0.0
     ],
     "components": []
    },
    {
     "name": "Hua_02",
     "position": [
      0.3,
      1.6,
      0.52
     ],
     "components": []
    },
    {
     "name": "Hua_03",
     "position": [
      -0.3,
      1.6,
      0.52
     ],
     "components": []
    },
    {
     "name": "Hua_04",
     "position": [
      -0.6,
      1.6,
      0.0
     ],
     "components": []
    },
    {
     "name": "Hua_05",
     "position": [
      -0.3,
      1.6,
      -0.52
     ],
     "components": []
    },
    {
     "name": "Hua_06",
     "position": [
      0.3,
      1.6,
      -0.52
     ],
     "components": []
    },
    {
     "name": "ShuGuo_01",
     "position": [
      0.43,
      1.3,
      0.25
     ],
     "components": []
    },
    {
     "name": "ShuGuo_02",
     "position": [
      0.0,
      1.3,
      0.5
     ],
     "components": []
    },
    {
     "name": "ShuGuo_03",
     "position": [
      -0.43,
      1.3,
      0.25
     ],
     "components": []
    },
    {
     "name": "ShuGuo_04",
     "position": [
      -0.43,
      1.3,
      -0.25
     ],
     "components": []
    },
    {
     "name": "ShuGuo_05",
     "position": [
      -0.0,
      1.3,
      -0.5
     ],
     "components": []
    },
    {
     "name": "ShuGuo_06",
     "position": [
      0.43,
      1.3,
      -0.25
     ],
     "components": []
    }
   ]
  }
 ]
}
