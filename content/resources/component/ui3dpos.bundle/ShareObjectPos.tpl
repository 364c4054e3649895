{
 "name": "ShareObjectPos",
 "children": [
  {
   "name": "StageCamera",
   "position": [
    0,
    1,
    -6
   ],
   "children": []
  },
  {
   "name": "Form1",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "PlayerPos",
     "position": [
      0,
      0,
      0
     ],
     "components": [],
     "children": []
    },
    {
     "name": "PetPos1",
     "position": [
      -1.7,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos2",
     "position": [
      -0.8999999999999999,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos3",
     "position": [
      -0.09999999999999964,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos4",
     "position": [
      0.7000000000000002,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos5",
     "position": [
      1.5,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos6",
     "position": [
      2.3000000000000007,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "Form2",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "PlayerPos",
     "position": [
      0,
      0,
      0
     ],
     "components": [],
     "children": []
    },
    {
     "name": "PetPos1",
     "position": [
      -1.7,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos2",
     "position": [
      -0.8999999999999999,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos3",
     "position": [
      -0.09999999999999964,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos4",
     "position": [
      0.7000000000000002,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos5",
     "position": [
      1.5,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    },
    {
     "name": "PetPos6",
     "position": [
      2.3000000000000007,
      0,
      1
     ],
     "components": [
      {
       "type": "AddChildRenderSort",
       "layerName": "Default",
       "order": 10
      }
     ],
     "children": []
    }
   ]
  }
 ]
}
